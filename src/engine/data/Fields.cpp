/*
 * Reads one Element into the fields of components. Fill sets the type and lets the component's
 * Describe ask for its fields by name, and each successful request marks the attribute or child as
 * used. Fields that refer to nodes are found by searching the tree, while actions are collected
 * first and bound in Finish. What nobody asked for is then reported, which is how misspelt names
 * come to light.
 */
#include "engine/data/Fields.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/data/Element.h"
#include "engine/scene/World.h"

namespace gm {
namespace {

using NodeTest = bool (*)(Node&);

// Breadth first, so that a component finds its own parts before those of the components inside it.
Node* Nearest(Node& scope, std::string_view name, NodeTest fits) {
    // The queue grows during the loop, so it is walked by index. The scope itself is not tested.
    std::vector<Node*> queue{&scope};
    for (size_t i = 0; i < queue.size(); ++i)
        for (const auto& child : queue[i]->Children()) {
            if (child->name == name && fits(*child)) return child.get();
            queue.push_back(child.get());
        }
    return nullptr;
}

void CollectBelow(Node& scope, std::string_view name, NodeTest fits, std::vector<Node*>& into) {
    // A match comes before those below it, so the result follows the order of the tree.
    for (const auto& child : scope.Children()) {
        if (child->name == name && fits(*child)) into.push_back(child.get());
        CollectBelow(*child, name, fits, into);
    }
}

// The matches of "name" or "outer/name" below the scope; "." is the scope itself.
std::vector<Node*> Matches(Node& scope, std::string_view path, NodeTest fits, bool all) {
    if (path == ".") return fits(scope) ? std::vector{&scope} : std::vector<Node*>{};
    std::vector<Node*> found;
    if (const size_t slash = path.find('/'); slash != path.npos) {
        // The outer part takes the nearest node of that name, whatever it holds. For "a/b" a
        // second a is not tried from this scope, even if the first has no b.
        Node* outer = Nearest(scope, path.substr(0, slash), [](Node&) { return true; });
        return outer ? Matches(*outer, path.substr(slash + 1), fits, all) : found;
    }
    if (all) CollectBelow(scope, path, fits, found);
    if (Node* nearest = all ? nullptr : Nearest(scope, path, fits)) found.push_back(nearest);
    return found;
}

// Widens the search one ancestor at a time, up to the whole scene.
std::vector<Node*> MatchesAround(Node& scope, std::string_view path, NodeTest fits, bool all) {
    auto found = Matches(scope, path, fits, all);
    if (!found.empty() || &scope == &World::Root()) return found;
    // A node without a parent may belong to a tree outside the scene, so the search goes on from
    // the scene's root, where it ends.
    return MatchesAround(scope.Parent() ? *scope.Parent() : World::Root(), path, fits, all);
}

}  // namespace

Fields::Fields(const Element& element, Node* node)
    : element_(element),
      node_(node),
      usedAttributes_(element.attributes.size()),
      usedChildren_(element.children.size()) {}

int Fields::IndexOf(std::string_view name) const {
    // A name with the type in front wins over the plain one. For type "Sprite" and name "color",
    // "Sprite.color" is returned at once, while "color" is remembered and used if no such
    // attribute turns up.
    int plain = -1;
    for (int i = 0; i < std::ssize(element_.attributes); ++i) {
        const std::string_view written = element_.attributes[i].name;
        if (written == name) plain = i;
        if (written.size() == type_.size() + 1 + name.size() && written[type_.size()] == '.' &&
            written.starts_with(type_) && written.ends_with(name))
            return i;
    }
    return plain;
}

bool Fields::Has(std::string_view name) const {
    return IndexOf(name) >= 0 || std::ranges::find(element_.children, name, &Element::tag) != element_.children.end();
}

const std::string* Fields::Use(std::string_view name) {
    const int index = IndexOf(name);
    if (index < 0) return nullptr;
    // The mark keeps ReportUnused quiet about this attribute; Has only looks and leaves none.
    usedAttributes_[index] = true;
    return &element_.attributes[index].value;
}

std::vector<const Element*> Fields::UseChildren(std::string_view name) {
    std::vector<const Element*> found;
    for (size_t i = 0; i < element_.children.size(); ++i) {
        if (element_.children[i].tag != name) continue;
        usedChildren_[i] = true;
        found.push_back(&element_.children[i]);
    }
    return found;
}

const Element* Fields::Base() {
    const std::string* path = element_.Find("base");
    // Other values are left unmarked, so that a component may have a field of its own called
    // "base".
    if (!path || !(path->ends_with(".xml") || path->ends_with(".json"))) return nullptr;
    return LoadExpanded(*Use("base"));
}

Node* Fields::BindOne(std::string_view name, NodeTest fits) {
    if (!node_) return nullptr;
    const std::string* text = Use(name);
    // Empty text asks for no node, so nothing is logged.
    if (text && text->empty()) return nullptr;
    // A written path may lead anywhere in the scene, and its failure is logged. Without one, the
    // field's own name is searched below the node, and finding nothing simply gives null.
    const auto found = text ? MatchesAround(*node_, *text, fits, false) : Matches(*node_, name, fits, false);
    if (found.empty()) {
        if (text) Refuse(name, *text);
        return nullptr;
    }
    // The first field to bind a node leaves its name there; later ones do not change it.
    if (found.front()->boundAs.empty()) found.front()->boundAs = name;
    return found.front();
}

std::vector<Node*> Fields::BindAll(std::string_view name, NodeTest fits) {
    if (!node_) return {};
    const std::string* text = Use(name);
    auto all = text ? std::vector<Node*>{} : Matches(*node_, name, fits, true);
    for (const std::string_view path : SplitList(text ? std::string_view(*text) : "")) {
        const auto found = MatchesAround(*node_, path, fits, true);
        if (found.empty()) Refuse(name, path);
        // The order of the written list is kept, and a node that two paths match is in the result
        // twice.
        all.insert(all.end(), found.begin(), found.end());
    }
    for (Node* node : all)
        if (node->boundAs.empty()) node->boundAs = name;
    return all;
}

void Fields::operator()(std::string_view name, Template& value) {
    if (const std::string* text = Use(name); text && !Parse(*text, value)) Refuse(name, *text);
    // Read after the attribute, so a child element replaces its value, and the last of several
    // children stays.
    for (const Element* holder : UseChildren(name)) {
        if (holder->children.size() != 1) return Fail(fmt::format("<{}> must hold exactly one node", name));
        value = Template(holder->children.front());
    }
}

void Fields::operator()(std::string_view name, Action& action) {
    // Just noted here, because the handler may belong to something not yet built. The action, text
    // and element are kept by pointer and must still be in place when Finish runs.
    if (const std::string* text = Use(name)) actions_.push_back({&action, text, &element_});
}

void Fields::Fill(Component& component, std::string_view type) {
    // Set before the first field is read, since IndexOf depends on it. Thus "Sprite.enabled" turns
    // off that one component, while a plain "enabled" reaches those without an entry of their own.
    type_ = type;
    bool enabled = true;
    (*this)("enabled", enabled);
    component.enabled_ = enabled;
    component.Describe(*this);
}

void Fields::Adopt(Fields& inner) {
    // The inner element's leftovers are reported now, but its actions join this list and are bound
    // from this node.
    inner.ReportUnused();
    actions_.insert(actions_.end(), inner.actions_.begin(), inner.actions_.end());
}

void Fields::Finish() {
    // Binding starts at the node, so there must be one if actions were collected. One that fails
    // is logged and the rest go on.
    for (const auto& [action, text, element] : actions_)
        if (!action->Bind(*text, *node_)) Log::Error("{}: nothing here has the handler \"{}\"", element->place, *text);
    ReportUnused();
}

void Fields::ReportUnused() const {
    for (size_t i = 0; i < usedAttributes_.size(); ++i)
        if (!usedAttributes_[i])
            Fail(fmt::format("<{}> has no field \"{}\"", element_.tag, element_.attributes[i].name));
    // With a node, unused children that are not fields are taken for child nodes and pass without
    // an error. Without a node, they are unknown fields too.
    for (size_t i = 0; i < usedChildren_.size(); ++i)
        if (const Element& child = element_.children[i]; !usedChildren_[i] && (child.IsField() || !node_))
            Log::Error("{}: <{}> has no field \"{}\"", child.place, element_.tag, child.tag);
}

void Fields::Fail(std::string_view message) const { Log::Error("{}: {}", element_.place, message); }

void Fields::Refuse(std::string_view name, std::string_view text) const {
    Fail(fmt::format("\"{}\" is unknown or not valid for {}", text, name));
}

void Fields::Missing(std::string_view name) const {
    // Before Fill has set a type, the element's tag stands in for it.
    Fail(fmt::format("{} needs a fitting node named \"{}\"", type_.empty() ? std::string_view(element_.tag) : type_,
                     name));
}

}  // namespace gm
