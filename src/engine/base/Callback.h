#pragma once

#include <functional>

#include "engine/base/Ref.h"

namespace gm {

using Callback = std::function<void()>;

// Wraps an action that is handed to something longer-lived, so that it does nothing once its owner is destroyed.
template <class Action>
auto WhileAlive(const Tracked* owner, Action action) {
    return [id = owner->Identity(), action = std::move(action)](auto... args) {
        if (id.IsAlive()) action(args...);
    };
}

}  // namespace gm
