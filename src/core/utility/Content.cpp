/*
 * Finds templates by name and makes copies of them. Lookups go through Items(), which prepares the
 * registry on first use, so a search may come before the registry's own Created(). The hidden
 * instance only identifies an entry; copies are made from the entry's Template. SDSMask reads the
 * symbols of the same registry.
 */
#include "core/utility/Content.h"

#include <set>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/data/Fields.h"

namespace gm {

void Content::Item::Describe(Fields& f) { f("item", item); }

void Content::Describe(Fields& f) {
    f("cItems", cItems);
    f("SDSymbols", SDSymbols);
}

void Content::Initialize() {
    // Instances that exist already are kept, so a second run after a throw does not make them
    // again.
    for (Item& each : cItems)
        if (!each.model) each.model = each.item.InstantiateHidden(node);
    std::erase_if(cItems, [](const Item& each) { return !each.model; });
    // The views point into the names of the models, and the step before has removed the items
    // without a model.
    std::set<std::string_view> names;
    for (const Item& each : cItems)
        if (!names.insert(each.model->name).second)
            throw std::invalid_argument("Two templates are named " + each.model->name);
    // Set last, so that after a throw the next Items() call runs the check again.
    initialized = true;
}

std::span<const Content::Item> Content::Items() {
    if (!main()) return {};
    if (!main()->initialized) main()->Initialize();
    return main()->cItems;
}

Node* Content::GetTemplate(std::string_view key) {
    for (const Item& each : Items())
        if (each.model && each.model->name == key) return each.model.Get();
    return nullptr;
}

Node* Content::GetItem(std::string_view key) { return Copy(GetTemplate(key)); }

Node* Content::GetItem(std::string_view key, Vec2 position, float rotation) {
    Node* copy = GetItem(key);
    if (!copy) return nullptr;
    copy->SetWorldPosition(position);
    copy->rotation = rotation;
    return copy;
}

Node& Content::Named(std::string_view name) {
    if (Node* model = GetTemplate(name)) return *model;
    throw std::invalid_argument("This is a wrong name. Content manager dosn't contain anything like this.");
}

// A copy leads to its template through original. An object without one must itself be the hidden
// instance found under its name; another node with the same name is refused.
Node& Content::TemplateOf(const ILiveContent& reference) {
    if (reference.original) return *reference.original;
    if (GetTemplate(reference.node->name) == reference.node) return *reference.node;
    throw std::invalid_argument(
        "This is a wrong reference. Use only original references from Content manager or instances which was created "
        "by original reference.");
}

Node* Content::Copy(const Node* model) {
    for (const Item& each : Items())
        if (model && each.model == model) return each.item.Instantiate();
    return nullptr;
}

// Destroys its node unless the registry lists every symbol that it requires.
class SDSMask : public Component {
    void Describe(Fields& f) override { f("requirements", requirements); }

    // The first missing symbol ends the check. An empty list of requirements keeps the node, and
    // so does a missing registry, which is logged.
    void Created() override {
        if (!Content::main()) return Log::Error("Content manager is not found");
        for (const std::string& symbol : requirements)
            if (std::ranges::count(Content::main()->SDSymbols, symbol) == 0) return node->Destroy();
    }

    std::vector<std::string> requirements;
};

GM_COMPONENT(Content);
GM_COMPONENT(SDSMask);

}  // namespace gm
