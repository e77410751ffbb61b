/*
 * Keeps the list of adopted tasks and recycles memory for the classes derived from Recycled. A
 * stopped task stays in the list, where RunAll passes it over, until ReleaseStopped erases it.
 * Stopping is therefore possible in the middle of a pass.
 */
#include "engine/scene/Task.h"

#include <array>

#include "engine/scene/Component.h"

namespace gm {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr size_t RecycledSizes = 0;  // Reuse would hide dangling pointers from the sanitizer.
#else
constexpr size_t RecycledSizes = 16;
#endif
constexpr size_t SizeStep = 64;

struct FreeBlock {
    FreeBlock* next;
};

std::array<FreeBlock*, RecycledSizes + 1> freeBlocks;

// Rounds up: 65 bytes take 2 steps, and so share a list with blocks of 128.
size_t Steps(size_t size) { return (size + SizeStep - 1) / SizeStep; }

// Never destroyed, like the scene whose objects the tasks refer to.
std::vector<std::unique_ptr<Task>>& tasks = *new std::vector<std::unique_ptr<Task>>;

}  // namespace

void* Recycled::operator new(size_t size) {
    const size_t steps = Steps(size);
    // Allocates the rounded-up size, so that the block fits any later request with the same number
    // of steps.
    if (steps > RecycledSizes || !freeBlocks[steps]) return ::operator new(steps* SizeStep);
    return std::exchange(freeBlocks[steps], freeBlocks[steps]->next);
}

void Recycled::operator delete(void* memory, size_t size) {
    const size_t steps = Steps(size);
    if (steps > RecycledSizes) return ::operator delete(memory);
    freeBlocks[steps] = new (memory) FreeBlock{freeBlocks[steps]};
}

Task::Task(Component* owner, Kind kind) : subject_(owner->Identity()), owner_(owner->Identity()), kind_(kind) {}

Task& Task::Adopt(std::unique_ptr<Task> task) { return *tasks.emplace_back(std::move(task)); }

void Task::StopAll(const Component* owner, Kind kind) {
    for (const auto& task : tasks)
        if (task->owner_ == owner->Identity() && task->kind_ == kind) task->Stop();
}

void Task::StopAllOn(const Tracked* subject) {
    for (const auto& task : tasks)
        if (task->kind_ == Kind::Tween && task->subject_ == subject->Identity()) task->Stop();
}

void Task::RunAll(Phase phase) {
    // The count is taken up front, so a task adopted during this pass first runs in a later one.
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        Task& task = *tasks[i];
        if (!task.owner_.IsAlive() || !task.subject_.IsAlive()) task.Stop();
        if (task.IsAlive()) task.Run(phase);
    }
}

void Task::ReleaseStopped() {
    // A routine's locals die with it, and their destructors may start tasks.
    for (size_t i = 0; i < tasks.size();) {
        if (tasks[i]->IsAlive()) {
            ++i;
            continue;
        }
        // Moved out first, so that the task dies after the erase, when the list is whole again and
        // can take new tasks.
        const auto stopped = std::move(tasks[i]);
        tasks.erase(tasks.begin() + static_cast<ptrdiff_t>(i));
    }
}

}  // namespace gm
