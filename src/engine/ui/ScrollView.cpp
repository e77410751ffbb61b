/*
 * Scrolls a content node along one axis by dragging, flinging and springing back. The pointer
 * calls move the offset directly while LateUpdate measures the speed; after release LateUpdate
 * hands over to Coast, which slows the fling or draws the content back within Limits. SnapList
 * replaces Limits and Coast so that the content settles with the selected child in the middle.
 * They share velocity_, so code that jumps to a place also clears it, or the content would drift
 * on.
 */
#include "engine/ui/ScrollView.h"

#include "engine/data/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"

namespace gm {
namespace {

// The share of a fling's speed that is left after a second.
constexpr float Friction = 0.05f;
constexpr float SpringSeconds = 0.1f;
// How far the content follows a finger beyond its ends.
constexpr float OverscrollGive = 0.35f;
// A snap list settles on the child that a fling would reach in this time.
constexpr float FlingSeconds = 0.2f;

}  // namespace

void ScrollView::Describe(Fields& f) {
    bool vertical = false;
    f("vertical", vertical);
    f("content", content_);
    axis_ = vertical ? 1 : 0;
}

void ScrollView::Created() {
    if (!node->Get<Mask>()) node->Add<Mask>();
}

void ScrollView::ArrangeContent() const {
    // The layout otherwise runs in its own LateUpdate, and children changed in this frame would be
    // measured at their old places.
    if (auto* layout = content_->Get<LayoutGroup>(); layout && layout->IsEnabled()) layout->Arrange();
}

ScrollView::Range ScrollView::Limits() const {
    const Rect window = node->LocalRect();
    const Rect content = content_->LocalToParent(window).Bounds(content_->LocalRect());
    // The offsets at which the content's ends meet the window's. With a window from -100 to 100
    // and content from -100 to 500 at offset 0, they are -400 and 0.
    const float low = Offset() + window.max[axis_] - content.max[axis_];
    const float high = Offset() + window.min[axis_] - content.min[axis_];
    if (low <= high) return {low, high};
    // Content that fits the window rests where its pivot says.
    const float resting = Lerp(high, low, content_->pivot[axis_]);
    // Pivot 0 rests at the window's left or bottom and 1 at its right or top. Equal limits make a
    // dragged content spring back there.
    return {resting, resting};
}

void ScrollView::SetScroll(float share) {
    ArrangeContent();
    const auto [low, high] = Limits();
    // Share 0 shows the left or top end. With limits of -400 and 0, a horizontal share of 0.25
    // gives -100.
    Offset() = Lerp(low, high, axis_ == 0 ? 1 - share : share);
    velocity_ = 0;
}

float ScrollView::OffsetCentering(const Node& item) const {
    // The item moves along with the offset, so the result is the same wherever the content is
    // scrolled now.
    return Offset() + node->LocalRect().Center()[axis_] - Along(item.WorldBounds().Center());
}

void ScrollView::ScrollIntoView(const Node& item) {
    ArrangeContent();
    const auto [low, high] = Limits();
    // An item near an end is shown off centre rather than scrolling past the limit.
    Offset() = std::clamp(OffsetCentering(item), low, high);
    velocity_ = 0;
}

float ScrollView::Along(Vec2 position) const { return (node->LocalToWorld().Inverse() * position)[axis_]; }

void ScrollView::PointerDown(Vec2 position) {
    dragging_ = true;
    velocity_ = 0;
    lastOffset_ = Offset();
    // Keeps the distance between finger and content, which so does not jump to the finger.
    grip_ = Offset() - Along(position);
}

void ScrollView::PointerMoved(Vec2 position) {
    const auto [low, high] = Limits();
    const float wanted = grip_ + Along(position);
    // Only a part of the way beyond a limit is followed: past a limit of 0, a wanted 100 gives 35.
    Offset() = Lerp(std::clamp(wanted, low, high), wanted, OverscrollGive);
    Dragged();
}

void ScrollView::PointerUp(bool) { dragging_ = false; }

void ScrollView::LateUpdate() {
    // The cap keeps a long frame from throwing the content far; a frame of no length would divide
    // by zero below.
    const float seconds = std::min(Time::UnscaledDelta(), 0.1f);
    if (seconds <= 0) return;
    if (!dragging_) return Coast(seconds);
    // Blending evens out jerky frames, and lets a finger that rests before release lose its speed,
    // 40 percent a frame.
    velocity_ = Lerp(velocity_, (Offset() - std::exchange(lastOffset_, Offset())) / seconds, 0.4f);
}

void ScrollView::Coast(float seconds) {
    const auto [low, high] = Limits();
    const float inside = std::clamp(Offset(), low, high);
    if (inside != Offset()) {
        Offset() = SmoothDamp(Offset(), inside, velocity_, SpringSeconds, seconds);
        return;
    }
    // The power makes the slowing independent of the frame rate: about 22 percent of the speed is
    // left after half a second.
    velocity_ = std::abs(velocity_) < 1 ? 0 : velocity_ * std::pow(Friction, seconds);
    Offset() += velocity_ * seconds;
}

void SnapList::ScrollTo(int index) {
    // An empty list selects 0 although there is no such child, so users of selected_ compare it
    // with the child count.
    index = std::clamp(index, 0, std::max(Content().ChildCount() - 1, 0));
    // Only the selection changes here; Coast then glides to it.
    if (index != std::exchange(selected_, index)) OnSelectionChanged(index);
}

void SnapList::JumpTo(int index) {
    ScrollTo(index);
    ArrangeContent();
    if (Content().ChildCount() > 0) Offset() = OffsetCentering(Content().Child(selected_));
    velocity_ = 0;
}

void SnapList::ScrollIntoView(const Node& item) {
    for (int i = 0; i < Content().ChildCount(); ++i)
        if (item.IsWithin(Content().Child(i))) JumpTo(i);
}

void SnapList::PointerUp(bool isTap) {
    ScrollView::PointerUp(isTap);
    // Aims where the fling would carry the content: at 1000 units a second, 200 units further on.
    ScrollTo(NearestTo(Offset() + velocity_ * FlingSeconds));
}

ScrollView::Range SnapList::Limits() const {
    const auto children = Content().Children();
    if (children.empty()) return {0, 0};
    const float first = OffsetCentering(*children.front()), last = OffsetCentering(*children.back());
    // In a row the first child needs the greater offset, in a column the smaller, so the two are
    // put in order.
    return {std::min(first, last), std::max(first, last)};
}

void SnapList::Coast(float seconds) {
    // Children may have been removed since the selection was made.
    if (selected_ >= Content().ChildCount()) return;
    Offset() = SmoothDamp(Offset(), OffsetCentering(Content().Child(selected_)), velocity_, SpringSeconds, seconds);
}

int SnapList::NearestTo(float offset) const {
    const auto distance = [&](int index) { return std::abs(OffsetCentering(Content().Child(index)) - offset); };
    int nearest = 0;
    for (int i = 1; i < Content().ChildCount(); ++i)
        if (Content().Child(i).IsActive() && distance(i) < distance(nearest)) nearest = i;
    return nearest;
}

GM_COMPONENT(ScrollView);
GM_COMPONENT(SnapList);

}  // namespace gm
