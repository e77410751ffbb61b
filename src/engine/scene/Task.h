#pragma once

#include <memory>

#include "engine/base/Ref.h"

namespace gm {

class Component;

// Gives a class memory from free lists, so that starting a routine or a tween in a fight allocates nothing.
struct Recycled {
    static void* operator new(size_t size);
    static void operator delete(void* memory, size_t size);
};

// Work that goes on across frames on behalf of a component, and ends with it: a routine, a delayed call, a tween.
class Task : public Tracked, public Recycled {
public:
    enum class Kind { Routine, DelayedCall, Tween };
    enum class Phase { Routines, Tweens, EndOfFrame };

    Task(Component* owner, Kind kind);

    // Safe from within the task itself, which then ends at its next wait.
    void Stop() { Expire(); }

    static Task& Adopt(std::unique_ptr<Task> task);
    static void StopAll(const Component* owner, Kind kind);
    static void StopAllOn(const Tracked* subject);
    static void RunAll(Phase phase);
    static void ReleaseStopped();

protected:
    virtual void Run(Phase phase) = 0;

    // What the task works on, if that is not its owner. It ends with this too.
    Tracked::Id subject_;

private:
    Tracked::Id owner_;
    Kind kind_;
};

// A handle on a task, which may be empty or outlive it.
class Job {
public:
    Job() = default;
    Job(Task& task) : task_(&task) {}

    bool IsRunning() const { return static_cast<bool>(task_); }
    void Stop() const {
        if (task_) task_->Stop();
    }

private:
    Ref<Task> task_;
};

}  // namespace gm
