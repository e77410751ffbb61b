/*
 * Moves a component through its life, and runs its routines and delayed calls as tasks. Flags
 * record what has been reported, so Created comes at most once, and Enabled and Disabled alternate
 * however often RefreshLive is called.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

namespace gm {
namespace {

class RoutineTask : public Task {
public:
    RoutineTask(Component* owner, Routine routine) : Task(owner, Kind::Routine), routine_(std::move(routine)) {}

    // Start calls this as well as Run, which is how a routine reaches its first wait before Start
    // returns.
    void Resume() {
        routine_.Resume(*this);
        if (routine_.IsDone()) Stop();
    }

private:
    void Run(Phase phase) override {
        if (routine_.IsDue(phase)) Resume();
    }

    Routine routine_;
};

class DelayedCall : public Task {
public:
    DelayedCall(Component* owner, Seconds delay, std::function<void()> action)
        : Task(owner, Kind::DelayedCall), deadline_(delay), action_(std::move(action)) {}

private:
    void Run(Phase phase) override {
        if (!deadline_.IsDue(phase)) return;
        Stop();
        action_();
    }

    Deadline deadline_;
    std::function<void()> action_;
};

}  // namespace

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    RefreshLive();
}

Job Component::Start(Routine routine) {
    if (!node->IsActiveInHierarchy()) return {};
    hasRoutines_ = true;
    auto& task = static_cast<RoutineTask&>(Task::Adopt(std::make_unique<RoutineTask>(this, std::move(routine))));
    task.Resume();
    return task;
}

Job Component::After(float seconds, std::function<void()> action) {
    return Task::Adopt(std::make_unique<DelayedCall>(this, Seconds{seconds}, std::move(action)));
}

void Component::Create() {
    if (IsAlive() && !std::exchange(created_, true)) Created();
}

void Component::RefreshLive() {
    // Only an inactive node stops the routines here; disabling the component alone leaves them
    // running.
    if (!node->IsActiveInHierarchy() && std::exchange(hasRoutines_, false)) StopAllRoutines();
    const bool live = created_ && enabled_ && node->IsActiveInHierarchy();
    // live_ changes before the notices go out, so a nested refresh from Enabled or Disabled does
    // not repeat them.
    if (live == std::exchange(live_, live)) return;
    if (!live) return Disabled();
    World::Enlist(*this);
    Enabled();
}

void Component::End() {
    if (created_ && IsAlive()) Destroyed();
    Expire();
}

}  // namespace gm
