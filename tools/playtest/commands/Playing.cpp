// Commands that touch the screen, the keys and the controls.
#include <algorithm>

#include "engine/input/Controls.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "playtest/Game.h"
#include "playtest/Interface.h"
#include "playtest/Registry.h"
#include "shell/guide/TutorialView1.h"

namespace gm::playtest {
namespace {

// ObstacleTo puts what is in the way into words, and an empty answer means that nothing is.
bool IsInReach(const PointerTarget* button) { return ObstacleTo(*button).empty(); }

// A lesson lifts the first of a row of buttons over its dark layer, which comes last in the tree.
bool IsLifted(const PointerTarget* button) {
    for (const Node* above = button->node; above; above = above->Parent())
        if (above->Get<TutorialView1>() || above->boundAs == "objTutorial") return true;
    return false;
}

// A screen and the dialog over it may use the same name, so the buttons that are counted are those
// which share a canvas with one that is in reach.
PointerTarget& Choose(const std::string& name, std::optional<int> index) {
    std::vector<PointerTarget*> named = VisibleButtons();
    // One button can go by several names, and any one of them is enough to keep it.
    std::erase_if(named, [&](const auto* button) { return std::ranges::count(NamesOf(*button), name) == 0; });
    if (named.empty()) Fail("there is no button {}", name);
    // The partition is stable, so lifted buttons come first and both groups keep their order.
    // During a lesson, index 0 is thus a lifted button if there is one.
    std::stable_partition(named.begin(), named.end(), IsLifted);
    if (const auto inReach = std::ranges::find_if(named, IsInReach); inReach != named.end()) {
        // Without an index the first button in reach wins, even if others of that name are listed
        // before it.
        if (!index) return **inReach;
        const Canvas* canvas = (*inReach)->node->GetInParent<Canvas>();
        std::erase_if(named,
                      [&](const PointerTarget* button) { return button->node->GetInParent<Canvas>() != canvas; });
    }
    // Without an index this is met only when no button is in reach. The caller still gets one, so
    // that it can name the obstacle in its failure.
    if (!index) return *named.back();
    // Indices count from 0: with three buttons left, 0 to 2 are accepted and 3 fails.
    if (*index < 0 || *index >= std::ssize(named)) Fail("there are only {} of {}", named.size(), name);
    return *named[*index];
}

void TapButton(Arguments& arguments, Json&) {
    const std::string name = arguments.Word("a name");
    PointerTarget& button =
        Choose(name, arguments.Empty() ? std::nullopt : std::optional(arguments.Integer("an index")));
    if (const std::string obstacle = ObstacleTo(button); !obstacle.empty()) Fail("{} is {}", name, obstacle);
    if (!Tap(button)) Fail("{} cannot be scrolled into reach", name);
}

Vec2 Point(Arguments& arguments) { return Vec2{arguments.Number("x"), arguments.Number("y")}; }

void Click(Arguments& arguments, Json&) { TapAt(Point(arguments)); }

void Swipe(Arguments& arguments, Json&) {
    // The start is read in a statement of its own because C++ does not fix the order in which
    // function arguments are evaluated. With both calls inside Drag, the ends could be swapped.
    const Vec2 from = Point(arguments);
    Drag(from, Point(arguments));
}

void Back(Arguments&, Json&) { PressKey(Input::BackKey); }

void Key(Arguments& arguments, Json&) {
    if (arguments.Empty()) Fail("expected a key");
    PressKey(arguments.Rest());
}

std::string ControlName(Arguments& arguments) {
    std::string name = arguments.Word("a battle button");
    // The name is checked only when the world holds control buttons; with none there, any name
    // passes through.
    const auto controls = World::Root().AllInChildren<ControlButton>();
    if (!controls.empty() && std::ranges::count(controls, name, &ControlButton::Control) == 0)
        Fail("there is no battle button {}", name);
    return name;
}

void Press(Arguments& arguments, Json&) {
    const std::string name = ControlName(arguments);
    // Each change gets a frame of its own. Without the step after pressing, the button would be up
    // again before any frame had run with it down.
    for (const bool down : {true, false}) {
        Controls::SetButton(name, down);
        Game::I().Step();
    }
}

// The button is left down for later commands to run frames with. While the bot is on, its Apply
// sets its own buttons anew and overrides this.
void Hold(Arguments& arguments, Json&) { Controls::SetButton(ControlName(arguments), true); }

void Release(Arguments& arguments, Json&) { Controls::SetButton(ControlName(arguments), false); }

void Axis(Arguments& arguments, Json&) {
    const Vec2 tilt = Point(arguments);
    Controls::SetAxis("Horizontal", tilt.x);
    Controls::SetAxis("Vertical", tilt.y);
}

const Command commands[] = {{"tap", TapButton}, {"click", Click}, {"drag", Swipe},      {"back", Back}, {"key", Key},
                            {"press", Press},   {"hold", Hold},   {"release", Release}, {"axis", Axis}};

}  // namespace
}  // namespace gm::playtest
