#pragma once

#include <optional>

#include "engine/data/Parse.h"
#include "engine/scene/Action.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace gm {

template <class T>
concept Described = requires(T record, Fields& f) {
    record.Describe(f);
};

// Fills a component or a record from its element, by name, as its Describe lists the fields. A field that the
// element does not give keeps its value; anything that the element gives and nothing lists is an error.
class Fields {
public:
    explicit Fields(const Element& element, Node* node = nullptr);

    // A value (anything with a Parse overload), from the attribute of that name.
    template <class T>
    void operator()(std::string_view name, T& value) {
        if (const std::string* text = Use(name); text && !Parse(*text, value)) Refuse(name, *text);
    }

    template <class T>
    void operator()(std::string_view name, std::optional<T>& value) {
        if (Has(name)) (*this)(name, value ? *value : value.emplace());
    }

    template <class T>
    void operator()(std::string_view name, std::vector<T>& values) {
        const std::string* text = Use(name);
        if (!text) return;
        values.clear();
        for (const std::string_view item : SplitList(*text)) {
            T value{};
            if (!Parse(item, value)) Refuse(name, item);
            values.push_back(std::move(value));
        }
    }

    // A record, or a list of them, from the child elements of that name.
    template <Described T>
    void operator()(std::string_view name, T& record) {
        for (const Element* child : UseChildren(name)) Read(*child, record);
    }

    template <Described T>
    void operator()(std::string_view name, std::vector<T>& records) {
        const auto children = UseChildren(name);
        if (!Use(name) && children.empty()) return;
        records.clear();
        records.resize(children.size());
        for (size_t i = 0; i < children.size(); ++i) Read(*children[i], records[i]);
    }

    // A node, or its component: the nearest descendant named like the field, or what the attribute names.
    template <class T>
    void operator()(std::string_view name, Ref<T>& handle) {
        Optional(name, handle);
        if (!handle && !Has(name)) Missing(name);
    }

    // Every descendant named like the field, or like one of the names that the attribute lists.
    template <class T>
    void operator()(std::string_view name, std::vector<Ref<T>>& handles) {
        Optional(name, handles);
        if (handles.empty() && !Has(name)) Missing(name);
    }

    template <class T>
    void Optional(std::string_view name, Ref<T>& handle) {
        if (Node* found = BindOne(name, Holds<T>)) handle = PartOf<T>(*found);
    }

    template <class T>
    void Optional(std::string_view name, std::vector<Ref<T>>& handles) {
        for (Node* found : BindAll(name, Holds<T>)) handles.push_back(PartOf<T>(*found));
    }

    // A path in the attribute, or a subtree inside the child element of that name.
    void operator()(std::string_view name, Template& value);
    void operator()(std::string_view name, Action& action);

    // Lets templates call the method by name. It takes nothing, or one integer, truth value or enumeration member.
    template <class Self, class Base, class... Arg>
    void Handler(std::string_view name, Self* self, void (Base::*method)(Arg...)) {
        self->handlers_.push_back(
            {name, [self, method]([[maybe_unused]] int value) { (self->*method)(static_cast<Arg>(value)...); }});
    }

    bool Has(std::string_view name) const;
    // The node being filled; null for a record that is not part of a template.
    Node* OwnNode() const { return node_; }
    // Logs an error that names the file and the line.
    void Fail(std::string_view message) const;

    // An attribute written as "Type.field" goes to that component alone.
    void Fill(Component& component, std::string_view type);
    // Binds the actions and reports what nothing has read.
    void Finish();

    // Fills the record from the file that the element's "base" names, if any, and then from the element itself.
    template <Described T>
    void Read(const Element& element, T& record) {
        Fields inner(element, node_);
        if (const Element* base = inner.Base()) Read(*base, record);
        record.Describe(inner);
        Adopt(inner);
    }

private:
    using NodeTest = bool (*)(Node&);

    struct UnboundAction {
        Action* action;
        const std::string* text;
        const Element* element;
    };

    template <class T>
    static T* PartOf(Node& node) {
        if constexpr (std::same_as<T, Node>) {
            return &node;
        } else {
            return node.Get<T>();
        }
    }

    template <class T>
    static bool Holds(Node& node) {
        return PartOf<T>(node) != nullptr;
    }

    int IndexOf(std::string_view name) const;
    const std::string* Use(std::string_view name);
    std::vector<const Element*> UseChildren(std::string_view name);
    const Element* Base();
    Node* BindOne(std::string_view name, NodeTest fits);
    std::vector<Node*> BindAll(std::string_view name, NodeTest fits);
    void Adopt(Fields& inner);
    void ReportUnused() const;
    void Refuse(std::string_view name, std::string_view text) const;
    void Missing(std::string_view name) const;

    const Element& element_;
    Node* node_;
    std::string_view type_;
    std::vector<bool> usedAttributes_, usedChildren_;
    std::vector<UnboundAction> actions_;
};

// The content of an XML or JSON asset, with widgets and repeats expanded; read once. Null when missing or broken.
const Element* LoadExpanded(const std::string& path);

// A record from an XML or JSON asset. A JSON array at the top of a file is the field "records".
template <Described T>
std::optional<T> LoadRecord(const std::string& path) {
    const Element* element = LoadExpanded(path);
    if (!element) return std::nullopt;
    std::optional<T> record(std::in_place);
    Fields(*element).Read(*element, *record);
    return record;
}

}  // namespace gm
