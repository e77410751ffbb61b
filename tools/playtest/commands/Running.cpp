// Commands that start the game and let time pass.
#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Action.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "playtest/Game.h"
#include "playtest/Registry.h"

namespace gm::playtest {
namespace {

// In seconds, for an `until` that names no time of its own.
constexpr double UsualPatience = 30;
constexpr int PreviewOrder = 1000;
constexpr float PreviewHalfHeight = 90;

void Start(Arguments&, Json&) { Game::I().Start(); }

void Wait(Arguments& arguments, Json&) { Game::I().Run(arguments.Seconds()); }

void Until(Arguments& arguments, Json&) {
    const std::string name = arguments.Word("a name");
    const double patience = arguments.Empty() ? UsualPatience : arguments.Seconds();
    // The conditions are asked in turn until one holds for the name. The name itself is not
    // checked beforehand, so a misspelt one fails only when the patience has run out.
    const auto reached = [&] { return std::ranges::any_of(Condition::All(), [&](auto holds) { return holds(name); }); };
    if (!Game::I().RunUntil(reached, patience)) Fail("{} was not reached in {} seconds", name, patience);
}

void Scene(Arguments& arguments, Json&) {
    const int index = arguments.Integer("a build index");
    if (!Game::I().HasStarted()) Game::I().StartEmpty();
    Scenes::LoadNow(index);
    // LoadNow's outcome is judged by the scene that is current afterwards, which catches an index
    // that led nowhere.
    if (Scenes::Current() != index) Fail("there is no scene {}", index);
    Game::I().Step();
}

Node& PreviewCanvas() {
    Node& canvas = Node::Create("preview");
    canvas.order = PreviewOrder;
    canvas.Add<Canvas>();
    return canvas;
}

void Load(Arguments& arguments, Json&) {
    const std::string path = arguments.Word("a template");
    const Template found = Template::Find(path);
    if (!found) Fail("there is no template {}", path);
    if (!Game::I().HasStarted()) Game::I().StartEmpty();
    // Interface templates are hung under a canvas made for them, and the others get no parent. The
    // test is on the start of the path and knows just these two spellings.
    const bool isInterface = path.starts_with("ui/") || path.starts_with("UI/");
    Node* instance = found.Instantiate(isInterface ? &PreviewCanvas() : nullptr);
    if (!instance) Fail("{} is broken", path);
    instance->SetActive(true);
    // Without coordinates the instance keeps the position its template gave it; with them, both x
    // and y are read.
    if (!arguments.Empty()) instance->position = Vec2{arguments.Number("x"), arguments.Number("y")};
    // A world template needs a camera to be seen, but one that is already there is kept. The new
    // camera shows 90 units above and below its centre, 180 in all.
    if (!isInterface && !Camera::Main()) Node::Create("camera").Add<Camera>().orthographicSize = PreviewHalfHeight;
    Game::I().Step();
}

void Call(Arguments& arguments, Json&) {
    const std::string calls = arguments.Rest();
    Action action;
    // Both the binding's result and the action itself are tested, so text that leaves nothing to
    // call fails here instead of passing silently.
    if (!action.Bind(calls, World::Root()) || !action) Fail("there is no handler \"{}\"", calls);
    action();
    Game::I().Step();
}

using enum Command::When;

// Always marks the commands that can come before the game has started; `scene` and `load` then
// start an empty one themselves.
const Command commands[] = {{"start", Start, Always}, {"scene", Scene, Always}, {"load", Load, Always},
                            {"wait", Wait},           {"until", Until},         {"call", Call}};

}  // namespace
}  // namespace gm::playtest
