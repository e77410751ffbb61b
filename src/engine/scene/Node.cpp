/*
 * Keeps the scene tree, works out which nodes are active, and places rectangles in world space.
 * Nodes hang below World::Root(), which Parent() hides. activeInHierarchy_ caches what follows
 * from the ancestors, so DestroyNow and SetParent go through SetActive, which updates the cache
 * for the subtree before its components hear of the change.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace gm {

Node& Node::Create(std::string name, Node* parent) {
    Node& holder = parent ? *parent : World::Root();
    Node& node = *holder.children_.emplace_back(new Node);
    node.name = std::move(name);
    node.parent_ = &holder;
    node.activeInHierarchy_ = holder.activeInHierarchy_;
    return node;
}

Node::~Node() = default;

void Node::Destroy() { World::DestroyLater(*this); }

void Node::DestroyNow() {
    if (dying_) return;
    // The whole subtree is marked first: with dying_ set, no handler called below can reactivate,
    // reparent or destroy these nodes a second time.
    Visit([](Node& each) { each.dying_ = true; });
    SetActive(false);
    ForEachComponent(&Component::End);
    Visit([](Node& each) { each.Expire(); });
    World::Bury(Detach());
}

void Node::DestroyChildren() {
    // Counts down and checks the index again, since handlers run by one child's destruction may
    // remove its siblings.
    for (int i = ChildCount() - 1; i >= 0; --i)
        if (i < ChildCount()) Child(i).DestroyNow();
}

void Node::SetActive(bool active) {
    active_ = active;
    const bool was = activeInHierarchy_;
    PropagateActive();
    if (was != activeInHierarchy_) ForEachComponent(&Component::RefreshLive);
}

void Node::PropagateActive() {
    const bool now = active_ && !dying_ && parent_ && parent_->activeInHierarchy_;
    if (now == std::exchange(activeInHierarchy_, now)) return;
    for (const auto& child : children_) child->PropagateActive();
}

void Node::ForEachComponent(void (Component::*operation)()) {
    // One stack serves nested calls too. Its pointers stay valid because nothing is freed before the frame ends.
    static std::vector<Component*> pending;
    // With 5 pointers stacked by an outer call, a nested one works from index 5 and cuts back to
    // 5. The loop uses indices because a nested call may reallocate the vector.
    const size_t first = pending.size();
    CollectComponents(pending);
    for (size_t i = first, end = pending.size(); i < end; ++i) (pending[i]->*operation)();
    pending.resize(first);
}

void Node::CollectComponents(std::vector<Component*>& into) const {
    for (const auto& child : children_) child->CollectComponents(into);
    for (const auto& component : components_) into.push_back(component.get());
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    component->node = this;
    return *components_.emplace_back(std::move(component));
}

Component& Node::AddAndCreate(std::unique_ptr<Component> component) {
    Component& added = Attach(std::move(component));
    added.Create();
    added.RefreshLive();
    return added;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::unique_ptr<Node> Node::Detach() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent_->children_.erase(place);
    parent_ = nullptr;
    return self;
}

void Node::SetParent(Node* parent) {
    Node& holder = parent ? *parent : World::Root();
    if (dying_ || holder.IsWithin(*this)) return;
    holder.children_.push_back(Detach());
    parent_ = &holder;
    SetActive(active_);
}

void Node::SetParentInPlace(Node* parent) {
    const Affine world = LocalToWorld();
    const Vec2 extent = RectSize();
    SetParent(parent);
    const Affine local = parent ? parent->LocalToWorld().Inverse() * world : world;
    // A negative determinant means a mirrored frame, which rotation and positive scales cannot
    // give, so the x scale takes the sign. Axes (-2, 0) and (0, 3) give scale (-2, 3) and rotation
    // 0.
    const float mirror = local.x.x * local.y.y < local.x.y * local.y.x ? -1.f : 1.f;
    scale = {glm::length(local.x) * mirror, glm::length(local.y)};
    rotation = AngleOf(local.x * mirror);
    // Stretched anchors take their extent from the parent. With anchors 0 and 1 and size -20,
    // moving from a parent 100 wide to one 300 wide would turn 80 into 280, so size becomes -220.
    size += extent - RectSize();
    SetWorldPosition(world.origin);
}

int Node::SiblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    Node* holder = parent_;
    if (!holder) return;
    std::unique_ptr<Node> self = Detach();
    // The index counts among the siblings left after detaching. For a node among 4,
    // SetAsLastSibling passes 4, which is clamped to 3, the end.
    holder->children_.insert(holder->children_.begin() + std::clamp(index, 0, holder->ChildCount()), std::move(self));
    parent_ = holder;
}

void Node::SetAsLastSibling() { SetSiblingIndex(parent_ ? parent_->ChildCount() : 0); }

Node* Node::Find(std::string_view childName) const {
    for (const auto& child : children_)
        if (child->name == childName) return child.get();
    return nullptr;
}

Node* Node::FindDeepChild(std::string_view childName) const {
    for (const auto& child : children_) {
        if (child->name == childName) return child.get();
        if (Node* found = child->FindDeepChild(childName)) return found;
    }
    return nullptr;
}

Vec2 Node::AnchorPoint(const Rect& parentRect) const {
    return parentRect.min + parentRect.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Rect Node::RectWithin(const Rect& parentRect) const {
    const Vec2 extent = parentRect.Size() * (anchorMax - anchorMin) + size;
    return {-extent * pivot, extent - extent * pivot};
}

Affine Node::LocalToParent(const Rect& parentRect) const {
    return Affine::Of(AnchorPoint(parentRect) + position, rotation, scale);
}

Affine Node::LocalToWorld() const {
    // A node at the top of the scene is laid out in the root's rectangle, but the root's own
    // transform is not applied.
    const Affine local = LocalToParent(ParentRect());
    return Parent() ? parent_->LocalToWorld() * local : local;
}

void Node::SetWorldPosition(Vec2 world) {
    const Vec2 inParent = Parent() ? parent_->LocalToWorld().Inverse() * world : world;
    position = inParent - AnchorPoint(ParentRect());
}

}  // namespace gm
