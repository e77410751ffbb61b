/*
 * Runs the frame and keeps the lists it works from: components waiting for Started, one call list
 * for each kind of update, and nodes due for destruction. Enlist fills the first two, CallAll
 * starts the newcomers before it runs a list, and FinishDestruction clears away the nodes once the
 * frame's calls are over. Components and doomed nodes are held by Ref, so a callback may destroy
 * something that is still listed.
 */
#include "engine/scene/World.h"

#include "engine/input/Controls.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/PointerRouter.h"

namespace gm {
namespace {

struct State {
    std::vector<Ref<Component>> newcomers, callLists[3];
    std::vector<Ref<Node>> doomed;
    std::vector<std::unique_ptr<Node>> buried;
    // The canvas's size when its components last heard of a change.
    Vec2 canvas = Screen::CanvasSize();
    bool focused = true, quitRequested = false, quitting = false;
};

// Never destroyed: Quit ends the components in order, which the exit of the process would not.
State& state = *new State;

std::vector<Ref<Node>> TopNodes() {
    std::vector<Ref<Node>> nodes;
    for (const auto& node : World::Root().Children()) nodes.emplace_back(node.get());
    return nodes;
}

std::vector<Ref<Component>> LiveComponents() {
    std::vector<Ref<Component>> live;
    World::Root().Visit([&](Node& node) {
        for (const auto& component : node.Components())
            if (component->IsLive()) live.emplace_back(component.get());
    });
    return live;
}

}  // namespace

Node& World::Root() {
    static Node& root = *new Node;
    return root;
}

Node* World::FindWithTag(std::string_view tag) {
    Node* found = nullptr;
    Root().Visit([&](Node& node) {
        if (!found && node.tag == tag && node.IsActiveInHierarchy()) found = &node;
    });
    return found;
}

void World::Step(double seconds) {
    Time::BeginFrame(seconds);
    Scenes::Advance();
    FollowCanvasShape();
    Input::BeginFrame();
    PointerRouter::Dispatch();
    Controls::BeginFrame();
    CallAll(Component::UpdateCall, &Component::Update);
    Task::RunAll(Task::Phase::Routines);
    Task::RunAll(Task::Phase::Tweens);
    CallAll(Component::AnimateCall, &Component::Animate);
    Task::RunAll(Task::Phase::EndOfFrame);
    CallAll(Component::LateUpdateCall, &Component::LateUpdate);
    FinishDestruction();
}

void World::Enlist(Component& component) {
    if (!component.started_) state.newcomers.emplace_back(&component);
    // The listed_ flag keeps a component from entering a list twice when it is disabled and
    // enabled again before CallAll has dropped it.
    for (int call = 0; call < Component::CallCount; ++call)
        if (!component.ignores_[call] && !std::exchange(component.listed_[call], true))
            state.callLists[call].emplace_back(&component);
}

void World::StartNewcomers() {
    // The size is read anew each time, so a component enlisted by another's Started is started in
    // this pass too. One that is not live is dropped unstarted, and a later Enlist queues it
    // again.
    for (size_t i = 0; i < state.newcomers.size(); ++i) {
        Component* component = state.newcomers[i].Get();
        if (component && component->live_ && !std::exchange(component->started_, true)) component->Started();
    }
    state.newcomers.clear();
}

void World::CallAll(Component::Call call, void (Component::*operation)()) {
    StartNewcomers();
    auto& list = state.callLists[call];
    // The count is fixed, so components enlisted by these calls wait for the list's next run.
    // Going by index stays valid when the list grows.
    for (size_t i = 0, count = list.size(); i < count; ++i)
        if (Component* component = list[i].Get(); component && component->live_ && component->started_)
            (component->*operation)();
    // Clears listed_ for each living component it drops, so that Enlist can add it again.
    std::erase_if(list, [call](Ref<Component> component) {
        return !component || !(component->listed_[call] = component->live_ && !component->ignores_[call]);
    });
}

// Before input, so that a tap in the first frame of the new shape lands on what is placed for it.
void World::FollowCanvasShape() {
    const Vec2 canvas = Screen::CanvasSize();
    // The canvas height is fixed, so only a change of aspect counts: going from 1280x720 to
    // 2560x1440 pixels leaves the canvas at 1280x720 and tells nobody.
    if (canvas == std::exchange(state.canvas, canvas)) return;
    // The list is a snapshot, so each entry is checked again: an earlier Reshaped may have
    // disabled or destroyed it.
    for (const Ref<Component> component : LiveComponents())
        if (component && component->IsLive()) component->Reshaped();
}

void World::DestroyLater(Node& node) { state.doomed.emplace_back(&node); }

void World::Bury(std::unique_ptr<Node> node) { state.buried.push_back(std::move(node)); }

void World::FinishDestruction() {
    // Also reaches nodes that are doomed while others are being destroyed, as the size is read on
    // every turn.
    for (size_t i = 0; i < state.doomed.size(); ++i)
        if (Node* node = state.doomed[i].Get()) node->DestroyNow();
    state.doomed.clear();
    // Stopped tasks go before the buried nodes are freed, so that a routine's locals can still
    // refer to those nodes as they are destroyed.
    Task::ReleaseStopped();
    state.buried.clear();
}

bool World::HasFocus() { return state.focused; }

void World::SetFocus(bool focused) {
    if (focused == std::exchange(state.focused, focused)) return;
    if (!focused) Input::ReleaseAll();
    for (const Ref<Component> component : LiveComponents())
        if (component) component->FocusChanged(focused);
}

void World::RequestQuit() { state.quitRequested = true; }

void World::WithdrawQuitRequest() { state.quitRequested = false; }

bool World::IsQuitRequested() { return state.quitRequested; }

bool World::IsQuitting() { return state.quitting; }

void World::Quit() {
    // Stays set until the end of the teardown, so that code run by it can ask IsQuitting.
    state.quitting = true;
    for (const Ref<Component> component : LiveComponents())
        if (component) component->Quitting();
    // The newest go first, so that the managers are still there for what screens store as they close.
    const auto nodes = TopNodes();
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node)
        if (*node) (*node)->SetActive(false);
    Root().DestroyChildren();
    // This pass stops the tasks whose owner or subject has gone, and FinishDestruction then
    // releases them.
    Task::RunAll(Task::Phase::EndOfFrame);
    FinishDestruction();
    state.quitting = state.quitRequested = false;
}

}  // namespace gm
