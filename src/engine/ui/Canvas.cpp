/*
 * Keeps the list of enabled canvases and sizes the outermost ones to the screen.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/scene/Screen.h"

namespace gm {
namespace {

std::vector<Canvas*> live;

}  // namespace

std::span<Canvas* const> Canvas::All() {
    const auto order = [](const Canvas* canvas) { return canvas->node->order; };
    // Checked at each call, since a node's order can change after its canvas was enabled. The
    // stable sort leaves canvases of equal order in their present sequence.
    if (!std::ranges::is_sorted(live, {}, order)) std::ranges::stable_sort(live, {}, order);
    return live;
}

void Canvas::Enabled() {
    live.push_back(this);
    CoverScreen();
}

void Canvas::Disabled() { std::erase(live, this); }

void Canvas::CoverScreen() {
    if (node->Parent() && node->Parent()->GetInParent<Canvas>()) return;
    node->anchorMin = node->anchorMax = {0.5f, 0.5f};
    node->size = Screen::CanvasSize();
}

GM_COMPONENT(Canvas);

}  // namespace gm
