/*
 * Drives the game's interface the way a finger and a keyboard would, and explains why a button
 * cannot be reached. Positions are in canvas units until Touch turns them into pixels, queues the
 * pointer event and runs a frame. A node is judged by its centre: it has to lie inside the scroll
 * views around it and on the screen, and the pointer router has to pick that very target there.
 * ObstacleTo answers this without touching anything, while Tap may scroll and run a frame first,
 * then checks again before it presses.
 */
#include "playtest/Interface.h"

#include "engine/input/Controls.h"
#include "engine/input/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/ScrollView.h"
#include "playtest/Game.h"

namespace gm::playtest {
namespace {

using Kind = PointerEvent::Kind;

constexpr float FaintestOpacity = 0.01f;
constexpr int FramesPerDrag = 12;

Vec2 CenterOf(const Node& node) { return node.WorldBounds().Center(); }

// The search starts at the parent, so a scroll view asked about its own node gets the next one
// outward. The loops that climb from view to view rely on this to move on and to end.
ScrollView* ScrollViewAround(const Node& node) {
    return node.Parent() ? node.Parent()->GetInParent<ScrollView>() : nullptr;
}

bool IsInView(const Node& node) {
    for (const ScrollView* view = ScrollViewAround(node); view; view = ScrollViewAround(*view->node))
        if (!view->node->WorldBounds().Contains(CenterOf(node))) return false;
    return ScreenRect().Contains(CenterOf(node));
}

// The router has to name this very target, so a button under another one does not count even if
// its centre is on the screen.
bool IsUnderFinger(const PointerTarget& button) {
    return IsInView(*button.node) && PointerRouter::TargetAt(CenterOf(*button.node)) == &button;
}

// Whether a finger could get at the list in order to bring one of its items to the middle.
bool CanScroll(const ScrollView& view) {
    // A list that is itself out of view may still be brought in by a list around it, so the
    // question passes outward until some list is in view or none is left.
    if (!IsInView(*view.node)) return ScrollViewAround(*view.node) && CanScroll(*ScrollViewAround(*view.node));
    const Node* hit = PointerRouter::HitTest(CenterOf(*view.node));
    return hit && hit->IsWithin(*view.node);
}

// Each event gets a frame of its own, so the game has handled a press before the move or release
// that follows it.
void Touch(Kind kind, Vec2 point) {
    Input::PushPointer(kind, 0, Screen::CanvasToPixels() * point);
    Game::I().Step();
}

}  // namespace

bool IsVisible(const Node& node) {
    // Opacity multiplies down the tree: 0.1 inside a parent of 0.05 gives 0.005, which is below
    // the limit. A zero scale on either axis, here or in an ancestor, brings the product to 0.
    float opacity = 1;
    for (const Node* each = &node; each; each = each->Parent())
        opacity *= each->scale.x == 0 || each->scale.y == 0 ? 0 : each->opacity;
    return node.IsActiveInHierarchy() && opacity >= FaintestOpacity;
}

const std::string& LabelOf(const Node& node) { return node.boundAs.empty() ? node.name : node.boundAs; }

std::string PathOf(const Node& node) {
    // Builds the path from the root down. A node without a label adds neither text nor slash, so
    // the path gets no empty parts.
    std::string path = node.Parent() ? PathOf(*node.Parent()) : "";
    if (!path.empty() && !LabelOf(node).empty()) path += '/';
    return path + LabelOf(node);
}

// The canvas has its origin in the middle, so half the size goes to each side: 1280 by 720 reaches
// from -640 to 640 and from -360 to 360.
Rect ScreenRect() { return Rect{}.Grown(Screen::CanvasSize() * 0.5f); }

std::vector<PointerTarget*> VisibleButtons() {
    std::vector<PointerTarget*> buttons = World::Root().AllInChildren<PointerTarget>();
    // A button that draws nothing of its own still takes taps when it is transparent.
    std::erase_if(buttons, [](PointerTarget* each) {
        return !each->IsLive() || dynamic_cast<ScrollView*>(each) || dynamic_cast<ControlPad*>(each) ||
               !(IsVisible(*each->node) || IsUnderFinger(*each));
    });
    return buttons;
}

std::vector<std::string> NamesOf(const PointerTarget& button) {
    std::vector<std::string> names{button.node->boundAs, button.node->name};
    if (const auto* plain = dynamic_cast<const Button*>(&button))
        for (std::string& handler : plain->TapAction().HandlerNames()) names.push_back(std::move(handler));
    if (const auto* control = dynamic_cast<const ControlButton*>(&button)) names.push_back(control->Control());
    std::erase(names, "");
    return names;
}

std::string ObstacleTo(const PointerTarget& button) {
    const Node& node = *button.node;
    // The order of the checks decides which reason is given. A disabled button is reported first,
    // even when it is also covered. A button scrolled out of view is no obstacle as long as a
    // finger can get at its list, because Tap scrolls before it presses.
    if (const auto* plain = dynamic_cast<const Button*>(&button); plain && !plain->IsInteractable()) return "disabled";
    if (IsUnderFinger(button)) return "";
    if (const ScrollView* view = ScrollViewAround(node); view && !IsInView(node))
        return CanScroll(*view) ? "" : "in a list that is covered";
    if (!IsInView(node)) return "off screen";
    const Node* cover = PointerRouter::HitTest(CenterOf(node));
    return cover ? "covered by " + PathOf(*cover) : "not taking input";
}

void TapAt(Vec2 point) {
    Touch(Kind::Down, point);
    Touch(Kind::Up, point);
}

void Drag(Vec2 from, Vec2 to) {
    Touch(Kind::Down, from);
    // The last step has a fraction of 12/12, so the pointer is already at the end point when it is
    // released. A drag takes 14 frames: the press, twelve moves and the release.
    for (int frame = 1; frame <= FramesPerDrag; ++frame)
        Touch(Kind::Move, Lerp(from, to, frame / float{FramesPerDrag}));
    Touch(Kind::Up, to);
}

bool Tap(PointerTarget& button) {
    // The frame after scrolling may destroy the button. The Ref lets the check below notice that,
    // where the plain reference would dangle.
    const Ref<PointerTarget> target = &button;
    if (!IsUnderFinger(button) && ScrollViewAround(*button.node)) {
        // Goes from the innermost list outward, so a button in nested lists is brought into view
        // in each of them. The frame that follows comes before the new position is tested.
        for (ScrollView* view = ScrollViewAround(*button.node); view; view = ScrollViewAround(*view->node))
            view->ScrollIntoView(*button.node);
        Game::I().Step();
    }
    if (!target || !IsUnderFinger(*target)) return false;
    TapAt(CenterOf(*target->node));
    return true;
}

void PressKey(std::string_view key) {
    // Press and release fall into separate frames, so the game sees the key held for one frame.
    for (const bool down : {true, false}) {
        Input::PushKey(key, down);
        Game::I().Step();
    }
}

}  // namespace gm::playtest
