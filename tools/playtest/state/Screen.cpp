// What is on screen.
#include <nlohmann/json.hpp>

#include "engine/scene/Scenes.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "playtest/Interface.h"
#include "playtest/Overlaps.h"
#include "playtest/Registry.h"

namespace gm::playtest {
namespace {

// Rounding may put a button that touches an edge of the screen this far beyond it.
constexpr float Slack = 1;

Json Texts() {
    Json all = Json::object();
    for (const Text* text : AllVisible<Text>())
        if (!text->GetText().empty()) all[LabelOf(*text->node)].push_back(text->PlainText());
    return all;
}

Json Buttons() {
    std::vector<std::string> all;
    for (const PointerTarget* button : VisibleButtons()) {
        if (!ObstacleTo(*button).empty()) continue;
        for (const std::string& name : NamesOf(*button))
            if (std::ranges::count(all, name) == 0) all.push_back(name);
    }
    return all;
}

bool Encloses(const Rect& outer, const Rect& inner) { return outer.Grown(Vec2(Slack)).Intersection(inner) == inner; }

// A button behind a dialog may well be larger than the screen.
bool SticksOut(const Node& button) {
    const Rect bounds = button.WorldBounds();
    return !Encloses(ScreenRect(), bounds) && !Encloses(bounds, ScreenRect()) && !button.GetInParent<ScrollView>();
}

Json Faults() {
    Json all = Json::array();
    for (Text* text : AllVisible<Text>())
        if (text->Overflows())
            all.push_back(fmt::format("text overflows: {} \"{}\"", PathOf(*text->node), text->PlainText()));
    for (const PointerTarget* button : VisibleButtons())
        if (SticksOut(*button->node)) all.push_back(fmt::format("button off screen: {}", PathOf(*button->node)));
    for (const std::string& overlap : OverlapFaults()) all.push_back(overlap);
    return all;
}

const StateField fields[] = {
    {"scene", [] { return Json(Scenes::Current()); }}, {"texts", Texts}, {"buttons", Buttons}, {"faults", Faults}};

}  // namespace
}  // namespace gm::playtest
