#pragma once

#include "engine/data/Element.h"

namespace gm {

// An XML asset as it is written: its root, and the widgets and styles that it defines or uses.
class Document {
public:
    // A <Widget> or <Style> element and the file whose other definitions it sees.
    struct Definition {
        const Element* element = nullptr;
        const Document* home = nullptr;
    };

    // Read once. Null when the file is missing or broken.
    static const Document* Load(const std::string& path);

    const Element& Root() const { return root_; }
    // The file's <Params>: the variables that an <Include> may set, with their defaults.
    const Element& Params() const { return params_; }
    // Looks in this file, then in the libraries that it uses, then in the kit.
    Definition Find(std::string_view kind, std::string_view name) const;

private:
    explicit Document(Element root);
    Definition FindOwn(std::string_view kind, std::string_view name) const;

    Element root_, params_;
    std::vector<Element> definitions_;
    std::vector<std::string> libraries_;
};

}  // namespace gm
