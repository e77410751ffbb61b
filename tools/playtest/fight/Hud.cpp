// Where the HUD of a fight stands: how far its bars and its controls keep from the sides of the screen, and which
// controls reach past an edge of the screen or over a bar. A window that changes shape in the middle of a fight
// should leave these as a fight started in the new shape has them.
#include <nlohmann/json.hpp>

#include "battle/screens/Hub.h"
#include "battle/screens/InGameGUI.h"
#include "engine/input/Controls.h"
#include "engine/ui/Image.h"
#include "playtest/Interface.h"
#include "playtest/Registry.h"
#include "playtest/fight/Fight.h"

namespace gm::playtest {
namespace {

bool IsShown(const Component& component) { return component.IsLive() && IsVisible(*component.node); }

// The boxes of the pictures that the bars show.
std::vector<Rect> BarBoxes(const InGameGUI& hud) {
    std::vector<Rect> boxes;
    for (const Ref<Hub>& bar : {hud.p1Hub, hud.p2Hub})
        if (bar)
            for (const Image* image : bar->node->AllInChildren<Image>())
                if (IsShown(*image) && image->GetPicture()) boxes.push_back(image->node->WorldBounds());
    return boxes;
}

std::vector<const PointerTarget*> Controls(const InGameGUI& hud) {
    std::vector<const PointerTarget*> controls;
    for (const PointerTarget* target : hud.node->AllInChildren<PointerTarget>())
        if ((dynamic_cast<const ControlButton*>(target) || dynamic_cast<const ControlPad*>(target)) && IsShown(*target))
            controls.push_back(target);
    return controls;
}

// The room between the boxes, taken together, and the left and right sides of the screen, in whole units.
Json Margins(const std::vector<Rect>& boxes) {
    if (boxes.empty()) return nullptr;
    Rect all = boxes.front();
    for (const Rect& box : boxes) all = {glm::min(all.min, box.min), glm::max(all.max, box.max)};
    const Rect screen = ScreenRect();
    return {std::lround(all.min.x - screen.min.x), std::lround(screen.max.x - all.max.x)};
}

Json DescribeHud() {
    if (!CurrentBattle() || !InGameGUI::IsInstanceValid()) return nullptr;
    const InGameGUI& hud = InGameGUI::I();
    const std::vector<Rect> bars = BarBoxes(hud);
    std::vector<Rect> controlBoxes;
    Json overBars = Json::array(), outside = Json::array();
    for (const PointerTarget* control : Controls(hud)) {
        const Rect box = control->node->WorldBounds();
        controlBoxes.push_back(box);
        if (std::ranges::any_of(bars, [&box](const Rect& bar) { return bar.Overlaps(box); }))
            overBars.push_back(LabelOf(*control->node));
        if (ScreenRect().Intersection(box) != box) outside.push_back(LabelOf(*control->node));
    }
    return {{"bars", Margins(bars)}, {"controls", Margins(controlBoxes)}, {"overBars", overBars}, {"outside", outside}};
}

const StateField field("hud", DescribeHud);

}  // namespace
}  // namespace gm::playtest
