/*
 * Builds node trees from parsed elements in two stages. Builder::Add creates the nodes, attaches
 * their components and remembers which are unfilled; Finish then fills them all, and only
 * afterwards calls Create and RefreshLive. Build takes this path for a single root,
 * InstantiateChildren for all the root's children at once.
 */
#include "engine/scene/Template.h"

#include <algorithm>
#include <deque>
#include <map>

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/data/Element.h"
#include "engine/data/Fields.h"

namespace gm {
namespace {

auto& ComponentTypes() {
    // Local to the function, so that it exists for the first registration even if that runs during
    // static initialization.
    static std::map<std::string_view, ComponentFactory> types;
    return types;
}

}  // namespace

bool RegisterComponentType(std::string_view name, ComponentFactory make) {
    // The first factory under a name stays; registering the name again changes nothing and returns
    // false.
    return ComponentTypes().emplace(name, make).second;
}

// Makes one instance. Every node and component exists before any field is filled, so that fields can name them.
class Template::Builder {
public:
    Node& Add(const Element& element, Node* parent) {
        Node& node = Node::Create(element.tag, parent);
        Fields& fields = fields_.emplace_back(element, &node);
        node.Describe(fields);
        node.PropagateActive();
        std::vector<std::string> types;
        fields("component", types);
        // Any tag but Node names a component itself, which goes ahead of those listed in the
        // field.
        if (element.tag != "Node") types.insert(types.begin(), element.tag);
        for (auto type = types.begin(); type != types.end(); ++type) {
            // A second one could never be told from the first.
            if (std::find(types.begin(), type, *type) != type) {
                fields.Fail("the component \"" + *type + "\" is given twice");
                continue;
            }
            AddComponent(*type, node, fields);
        }
        for (const Element& child : element.children)
            if (!child.IsField()) Add(child, &node);
        return node;
    }

    void Finish(std::span<Node* const> roots) {
        for (const auto& [component, type, fields] : components_) fields->Fill(*component, type);
        for (Fields& fields : fields_) fields.Finish();
        // Create goes through all the roots before RefreshLive reaches the first of them.
        for (Node* root : roots) root->ForEachComponent(&Component::Create);
        for (Node* root : roots) root->ForEachComponent(&Component::RefreshLive);
    }

private:
    struct Unfilled {
        Component* component;
        std::string_view type;
        Fields* fields;
    };

    void AddComponent(const std::string& type, Node& node, Fields& fields) {
        const auto known = ComponentTypes().find(type);
        if (known == ComponentTypes().end()) return fields.Fail("there is no component or widget \"" + type + '"');
        // The view refers to the map's key rather than to the caller's string, which is gone by
        // the time Finish reads it.
        components_.push_back({&node.Attach(known->second()), known->first, &fields});
    }

    // A deque, because components_ points at its elements and they must not move as more are
    // added.
    std::deque<Fields> fields_;
    std::vector<Unfilled> components_;
};

Template Template::Find(std::string_view path) {
    Template found;
    if (Assets::Exists(std::string(path) + ".xml")) found.path_ = path;
    return found;
}

const Element* Template::Root() const { return path_.empty() ? element_ : LoadExpanded(path_ + ".xml"); }

Node* Template::Build(Node* parent, bool shown) const {
    const Element* root = Root();
    if (!root) return nullptr;
    Builder builder;
    Node* instance = &builder.Add(*root, parent);
    // An instance from a file without a name of its own takes the last part of the path: "ui/Card"
    // gives "Card".
    if (!path_.empty() && !root->Find("name")) instance->name = path_.substr(path_.rfind('/') + 1);
    if (!shown) instance->SetActive(false);
    builder.Finish({&instance, 1});
    // Component code has run by now and may have destroyed the instance.
    return instance->IsAlive() ? instance : nullptr;
}

void Template::InstantiateChildren() const {
    const Element* root = Root();
    if (!root) return;
    Builder builder;
    std::vector<Node*> tops;
    for (const Element& child : root->children) tops.push_back(&builder.Add(child, nullptr));
    builder.Finish(tops);
}

bool Parse(std::string_view text, Template& value) { return static_cast<bool>(value = Template::Find(text)); }

}  // namespace gm
