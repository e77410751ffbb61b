#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace gm {

class Component;
class Fields;

// Bands of the world's drawing order, back to front.
enum class SortingLayer { Inherit, Backdrop, Ground, Actors, Effects, Overlay };

// An object of the scene: a place in the hierarchy, a rectangle, and the components that give it behaviour.
// It owns its components and children; everything else holds a Ref.
class Node : public Tracked {
public:
    std::string name, tag;
    // The field of a component that a template bound this node to, if any.
    std::string boundAs;
    // The physics layer, from 0 to 31.
    int layer = 0;

    // The pivot's offset from the anchor in the parent's rectangle; for a parent without size, from its origin.
    Vec2 position{0, 0};
    // Degrees, counter-clockwise.
    float rotation = 0;
    Vec2 scale{1, 1};

    // The rectangle spans the anchors, which are shares of the parent's rectangle, and is larger than that by `size`.
    Vec2 size{0, 0};
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};

    // These four hold for the whole subtree: opacities multiply and orders add up.
    float opacity = 1;
    bool takesInput = true;
    // A subtree whose input is held swallows the taps that it would take, and hands none of them on.
    bool holdsInput = false;
    SortingLayer sortingLayer = SortingLayer::Inherit;
    int order = 0;

    // A new, active node; without a parent it stands at the top of the scene.
    static Node& Create(std::string name, Node* parent = nullptr);
    ~Node() override;

    // The node and its subtree go at the end of the frame.
    void Destroy();
    // They go at once, though their memory lasts to the end of the frame.
    void DestroyNow();
    // For a node at the top of the scene.
    void KeepAcrossLoads() { kept_ = true; }
    bool IsKeptAcrossLoads() const { return kept_; }

    void SetActive(bool active);
    bool IsActive() const { return active_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }

    Node* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    std::span<const std::unique_ptr<Node>> Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node& Child(int index) const { return *children_.at(index); }
    bool IsWithin(const Node& ancestor) const;
    // Makes the node the parent's last child. Its own fields stay as they are, so it may move on screen.
    void SetParent(Node* parent);
    // Changes the parent, and then position, rotation and scale so that nothing moves on screen.
    void SetParentInPlace(Node* parent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void DestroyChildren();

    // The direct child of that name, or null.
    Node* Find(std::string_view childName) const;
    // The first descendant of that name, depth first, or null.
    Node* FindDeepChild(std::string_view childName) const;

    // The rectangle around the pivot, in the node's own space.
    Rect LocalRect() const { return RectWithin(ParentRect()); }
    Vec2 RectSize() const { return LocalRect().Size(); }
    Affine LocalToWorld() const;
    // Below a canvas, "world" is canvas units from the centre of the screen.
    Vec2 WorldPosition() const { return LocalToWorld().origin; }
    void SetWorldPosition(Vec2 world);
    Rect WorldBounds() const { return LocalToWorld().Bounds(LocalRect()); }
    // For walks down the tree, which already know the parent's rectangle.
    Rect RectWithin(const Rect& parentRect) const;
    Affine LocalToParent(const Rect& parentRect) const;

    std::span<const std::unique_ptr<Component>> Components() const { return components_; }

    template <class T>
    T& Add() {
        return static_cast<T&>(AddAndCreate(std::make_unique<T>()));
    }

    // The searches give null when there is none. They begin with the node itself, and include inactive nodes.
    template <class T>
    T* Get() const {
        for (const auto& component : components_)
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }

    template <class T>
    T* GetInParent() const {
        T* found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParent<T>();
    }

    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetInChildren<T>();
        return found;
    }

    template <class T>
    std::vector<T*> AllInChildren() {
        std::vector<T*> all;
        Visit([&](Node& each) {
            if (T* found = each.Get<T>()) all.push_back(found);
        });
        return all;
    }

    // Calls the visitor for the node and every descendant, parents first.
    template <class Visitor>
    void Visit(Visitor&& visit) {
        visit(*this);
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->Visit(visit);
    }

private:
    friend class Template;
    friend class World;

    Node() = default;

    void Describe(Fields& f);
    void DescribeRectangle(Fields& f);
    Rect ParentRect() const { return parent_ ? parent_->LocalRect() : Rect{}; }
    Vec2 AnchorPoint(const Rect& parentRect) const;
    Component& Attach(std::unique_ptr<Component> component);
    Component& AddAndCreate(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach();
    void PropagateActive();
    // Calls the operation on every component of the subtree, children first; it may change the tree meanwhile.
    void ForEachComponent(void (Component::*operation)());
    void CollectComponents(std::vector<Component*>& into) const;

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true, activeInHierarchy_ = true, kept_ = false, dying_ = false;
};

}  // namespace gm
