#pragma once

#include <memory>

#include "engine/base/Callback.h"

namespace gm {

// A reward that the player has earned but is handed only later, when an animation gets there. It is granted exactly
// once: by the first Pay of any copy of the handle, or else on an orderly quit.
//     card_ = OwedReward([hero, amount] { DataManager::I().AddFragment(hero, amount, "Chest"); });
//     card_.Pay();  // On the reveal, and again as the dialog closes.
class OwedReward {
public:
    // Nothing is owed.
    OwedReward() = default;
    // The grant may outlive whoever made it, so it captures values only.
    explicit OwedReward(Callback grant);

    bool IsOwed() const { return grant_ && *grant_; }
    void Pay() const;

private:
    std::shared_ptr<Callback> grant_;
};

}  // namespace gm
