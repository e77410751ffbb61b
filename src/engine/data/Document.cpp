/*
 * Loads XML files once each and splits the top level of a file into definitions, parameters,
 * library paths and the remaining content. Find then resolves a name through those parts and hands
 * back the document where it was found, so that names inside the definition are looked up from
 * there.
 */
#include "engine/data/Document.h"

#include <map>

#include "engine/base/Assets.h"

namespace gm {
namespace {

// Every file in this folder is a library that all templates see. Like the documents, it is kept by where it lies.
const std::vector<const Document*>& Kit() {
    static std::map<std::string, std::vector<const Document*>> kits;
    const auto [kit, isNew] = kits.try_emplace(Assets::FullPath("ui/kit"));
    if (isNew)
        for (const std::string& path : Assets::List("ui/kit", ".xml"))
            if (const Document* document = Document::Load(path)) kit->second.push_back(document);
    return kit->second;
}

}  // namespace

const Document* Document::Load(const std::string& path) {
    static std::map<std::string, std::optional<Document>> documents;
    // The entry is made even when reading fails, so a broken file is neither read nor logged
    // again. Map entries do not move, which keeps the returned pointers valid.
    const auto [entry, isNew] = documents.try_emplace(Assets::FullPath(path));
    if (auto root = isNew ? ReadElement(path) : std::nullopt) entry->second = Document(std::move(*root));
    return entry->second ? &*entry->second : nullptr;
}

Document::Document(Element root) : root_(std::move(root)) {
    std::vector<Element> written;
    // The children are moved out first, so that the root gets back just those that are content.
    written.swap(root_.children);
    for (Element& child : written) {
        if (child.tag == "Widget" || child.tag == "Style") {
            definitions_.push_back(std::move(child));
        } else if (child.tag == "Params") {
            params_ = std::move(child);
        } else if (child.tag == "Use") {
            libraries_.push_back(child.Take("library").value_or("") + ".xml");
        } else {
            root_.children.push_back(std::move(child));
        }
    }
}

Document::Definition Document::FindOwn(std::string_view kind, std::string_view name) const {
    for (const Element& definition : definitions_)
        if (const std::string* own = definition.Find("name"); own && *own == name && definition.tag == kind)
            return {&definition, this};
    return {};
}

Document::Definition Document::Find(std::string_view kind, std::string_view name) const {
    Definition found = FindOwn(kind, name);
    // A library is searched with its own libraries; the first match ends the search.
    for (const std::string& path : libraries_)
        if (const Document* library = found.element ? nullptr : Load(path)) found = library->Find(kind, name);
    // FindOwn, because Find on a kit document would come back to this loop without end.
    for (const Document* library : Kit())
        if (!found.element) found = library->FindOwn(kind, name);
    return found;
}

}  // namespace gm
