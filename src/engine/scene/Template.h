#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace gm {

struct Element;
class Fields;

// A description of a subtree, from which any number of instances can be made. See docs/templates.md.
class Template {
public:
    Template() = default;
    // The file assets/<path>.xml, which is read on first use. Empty when there is no such file.
    static Template Find(std::string_view path);
    // One that is written inside another.
    explicit Template(const Element& element) : element_(&element) {}

    explicit operator bool() const { return element_ || !path_.empty(); }
    const std::string& Path() const { return path_; }
    void Preload() const { Root(); }
    bool operator==(const Template&) const = default;

    // Builds the nodes, fills the components, then calls Created and Enabled. Null if the template is empty or broken.
    Node* Instantiate(Node* parent = nullptr) const { return Build(parent, true); }
    // The instance starts out inactive, so that nothing in it is enabled yet.
    Node* InstantiateHidden(Node* parent = nullptr) const { return Build(parent, false); }
    // For a scene: the root's children become top nodes, all filled before any is created.
    void InstantiateChildren() const;

    // The instance's T, or null.
    template <class T>
    T* Instantiate(Node* parent = nullptr) const {
        Node* instance = Instantiate(parent);
        return instance ? instance->GetInChildren<T>() : nullptr;
    }

private:
    class Builder;

    const Element* Root() const;
    Node* Build(Node* parent, bool shown) const;

    std::string path_;
    const Element* element_ = nullptr;
};

bool Parse(std::string_view text, Template& value);

}  // namespace gm
