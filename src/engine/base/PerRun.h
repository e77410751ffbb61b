#pragma once

#include <functional>
#include <vector>

namespace gm {

// The values that last one run of the game. Each platform that starts begins a run.
class Runs {
public:
    static void Begin() {
        for (const auto& reset : Resets()) reset();
    }

private:
    template <class T>
    friend class PerRun;

    static std::vector<std::function<void()>>& Resets() {
        static std::vector<std::function<void()>> resets;
        return resets;
    }
};

// A static that lasts one run, as in a process of its own: each run finds it at its first value again. Only for
// values that live as long as the program, since it is never unregistered.
template <class T>
class PerRun {
public:
    explicit PerRun(T first) : first_(first), value_(first) {
        Runs::Resets().emplace_back([this] { value_ = first_; });
    }
    PerRun(const PerRun&) = delete;
    PerRun& operator=(const PerRun&) = delete;

    T& operator*() { return value_; }
    const T& operator*() const { return value_; }

private:
    T first_;
    T value_;
};

}  // namespace gm
