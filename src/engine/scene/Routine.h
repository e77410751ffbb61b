#pragma once

#include <coroutine>
#include <utility>

#include "engine/scene/Task.h"

namespace gm {

// What a routine can wait for. A wait of zero seconds ends in the next frame, even at time scale 0.
struct Seconds {
    float seconds;
};
struct RealSeconds {
    float seconds;
};
struct NextFrame {};
struct EndOfFrame {};

// The moment at which a wait is over.
class Deadline {
public:
    Deadline() = default;
    explicit Deadline(Seconds wait);
    explicit Deadline(RealSeconds wait);
    explicit Deadline(NextFrame) : Deadline(Seconds{0}) {}
    explicit Deadline(EndOfFrame) : phase_(Task::Phase::EndOfFrame) {}

    bool IsDue(Task::Phase phase) const;

private:
    Task::Phase phase_ = Task::Phase::Routines;
    int64_t frame_ = 0;
    double time_ = 0;
    bool unscaled_ = false;
};

// A flow that waits across frames; see Component::Start. Write it as a named function with by-value parameters:
// a lambda's captures and reference parameters would dangle. To run one inside another, name it first:
//     Routine reveal = Reveal(card);
//     co_await reveal;
class [[nodiscard]] Routine {
public:
    struct promise_type : Recycled {
        Deadline deadline;
        Routine* inner = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        template <class Wait>
        requires std::constructible_from<Deadline, Wait> std::suspend_always await_transform(Wait wait) {
            deadline = Deadline(wait);
            return {};
        }
        std::suspend_always await_transform(Routine& routine) {
            inner = &routine;
            return {};
        }
        // GCC 12 destroys the temporaries of a co_await expression twice.
        void await_transform(Routine&&) = delete;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool IsDone() const { return handle_.done(); }
    bool IsDue(Task::Phase phase) const;
    // Runs up to the next wait, unless the task that carries it is stopped on the way.
    void Resume(const Task& carrier);

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

}  // namespace gm
