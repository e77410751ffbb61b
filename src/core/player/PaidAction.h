#pragma once

#include <optional>

#include "engine/storage/Preferences.h"

namespace gm {

// One paid action, from its price to the last of its goods and the counters it moves: all of it reaches the disk in
// one commit when the outermost one ends, so that a game killed at any instant holds what it held before or after.
// Open one on the stack around the whole action; an action inside another joins it.
class PaidAction {
public:
    PaidAction();
    PaidAction(const PaidAction&) = delete;
    PaidAction& operator=(const PaidAction&) = delete;
    ~PaidAction();

private:
    std::optional<Preferences::Transaction> transaction_;
    int exceptions_;
};

}  // namespace gm
