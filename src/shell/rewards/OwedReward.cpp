/*
 * Holds each grant in one slot shared by all copies of its handle, one of which sits in a ledger
 * that pays the rest on quitting.
 */
#include "shell/rewards/OwedReward.h"

#include "engine/scene/Singleton.h"

namespace gm {
namespace {

// Remembers what is owed across scene loads, and settles it when the game quits.
class RewardLedger : public SingletonMono<RewardLedger> {
public:
    void Enter(OwedReward reward) {
        // Paid entries are dropped here, so the list does not grow with every reward.
        std::erase_if(owed_, [](const OwedReward& each) { return !each.IsOwed(); });
        owed_.push_back(std::move(reward));
    }

private:
    void Created() override { node->KeepAcrossLoads(); }

    void Quitting() override {
        for (const OwedReward& reward : std::exchange(owed_, {})) reward.Pay();
    }

    std::vector<OwedReward> owed_;
};

}  // namespace

OwedReward::OwedReward(Callback grant) : grant_(std::make_shared<Callback>(std::move(grant))) {
    if (World::IsQuitting()) {
        Pay();
    } else {
        RewardLedger::I().Enter(*this);
    }
}

void OwedReward::Pay() const {
    // The slot is emptied before the grant runs, so a Pay from within it does nothing.
    if (IsOwed()) std::exchange(*grant_, nullptr)();
}

}  // namespace gm
