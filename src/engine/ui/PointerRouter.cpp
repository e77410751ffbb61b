/*
 * Routes pointer events to targets. Dispatch keeps a Touch for a pointer from its press to its
 * release or cancellation. HitTest goes through the canvases from front to back for the topmost
 * blocking node, and TargetFrom climbs from there to the nearest live target. The touch then stays
 * with that target wherever the pointer goes, unless a target further out takes over the drag.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"

namespace gm {
namespace {

// A finger wobbles; only beyond this many canvas units is it dragging.
constexpr float DragThreshold = 12;

struct Touch {
    int pointer;
    Vec2 start;
    Ref<PointerTarget> target;
};

std::vector<Touch> touches;

template <class T>
T* LiveOn(const Node& node) {
    T* component = node.Get<T>();
    return component && component->IsLive() ? component : nullptr;
}

bool Blocks(const Node& node) {
    return std::ranges::any_of(node.Components(),
                               [](const auto& each) { return each->IsLive() && each->BlocksPointer(); });
}

Node* HitWithin(Node& node, const Affine& toWorld, const Rect& rect, Vec2 point) {
    // A scale of zero could not be inverted below.
    if (!node.takesInput || node.scale.x == 0 || node.scale.y == 0) return nullptr;
    const bool inside = rect.Contains(toWorld.Inverse() * point);
    // Without a mask, children may stick out of the node, so they are tried even when the point
    // misses it.
    if (!inside && LiveOn<Mask>(node)) return nullptr;
    // Later children are drawn on top, so they are asked first. A child with a live canvas is
    // skipped, as HitTest visits it as a root of its own.
    for (int i = node.ChildCount() - 1; i >= 0; --i) {
        Node& child = node.Child(i);
        if (!child.IsActive() || LiveOn<Canvas>(child)) continue;
        if (Node* hit = HitWithin(child, toWorld * child.LocalToParent(rect), child.RectWithin(rect), point))
            return node.holdsInput ? &node : hit;
    }
    return inside && (Blocks(node) || node.holdsInput) ? &node : nullptr;
}

PointerTarget* TargetFrom(const Node* node) {
    for (; node; node = node->Parent())
        if (auto* target = LiveOn<PointerTarget>(*node)) return target;
    return nullptr;
}

void Begin(const PointerEvent& event) {
    PointerTarget* target = PointerRouter::TargetAt(event.position);
    // A second finger on a target that is already held is ignored.
    if (!target || std::ranges::count(touches, target, [](const Touch& touch) { return touch.target.Get(); }) > 0)
        return;
    touches.push_back({event.pointer, event.position, target});
    target->PointerDown(event.position);
}

void Move(Touch& touch, Vec2 position) {
    const Vec2 offset = position - touch.start;
    // Within the threshold nobody may take over. Beyond it the present target is asked first, then
    // the targets around it, outward, until one accepts or none is left.
    PointerTarget* taker = glm::length(offset) > DragThreshold ? touch.target.Get() : nullptr;
    while (taker && !taker->TakesDrag(offset)) taker = TargetFrom(taker->node->Parent());
    if (taker && touch.target != taker) {
        // The old target is released without a tap before the new one is pressed, so a button in a
        // list springs back when the list starts to scroll. The new one is pressed at the present
        // position, not where the touch began.
        std::exchange(touch.target, taker)->PointerUp(false);
        taker->PointerDown(position);
    }
    if (touch.target) touch.target->PointerMoved(position);
}

}  // namespace

Node* PointerRouter::HitTest(Vec2 point) {
    const auto canvases = Canvas::All();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        Node& root = *(*canvas)->node;
        if (Node* hit = HitWithin(root, root.LocalToWorld(), root.LocalRect(), point)) return hit;
    }
    return nullptr;
}

PointerTarget* PointerRouter::TargetAt(Vec2 point) {
    const Node* hit = HitTest(point);
    // A node that holds input stops the touch there, so not even a target above it receives it.
    return hit && hit->holdsInput ? nullptr : TargetFrom(hit);
}

void PointerRouter::Dispatch() {
    for (const PointerEvent& event : Input::PointerEvents()) {
        // Repeated for each event, because handlers of the one before may have removed or disabled
        // a target. Such a touch ends without PointerUp, and its later moves and release find no
        // entry and are ignored.
        std::erase_if(touches, [](const Touch& touch) { return !touch.target || !touch.target->IsLive(); });
        const auto touch = std::ranges::find(touches, event.pointer, &Touch::pointer);
        if (touch == touches.end()) {
            if (event.kind == PointerEvent::Kind::Down) Begin(event);
        } else if (event.kind == PointerEvent::Kind::Move) {
            Move(*touch, event.position);
        } else {
            // Fetched first, as erasing makes the iterator invalid. The entry is gone before
            // PointerUp runs, so its handlers find the touch already over.
            PointerTarget& target = *touch->target;
            touches.erase(touch);
            target.PointerUp(event.kind == PointerEvent::Kind::Up && TargetAt(event.position) == &target);
        }
    }
}

}  // namespace gm
