#include <gmock/gmock.h>

#include <stdexcept>

#include "core/player/PaidAction.h"
#include "support/CoreFixture.h"

namespace gm {
namespace {

class PaidActions : public CoreFixture {
protected:
    // A purchase of fragments for gems, as a screen makes one: each of its steps saves on its own.
    void Buy() {
        Data().SpendDiamond(50, "Shop");
        Data().AddFragment(3, 10, "Shop");
        Data().UpdateDailyMission(TypeMission::UNLOCK_HERO, 1);
    }

    void Hold(int gems) {
        Data().AddDiamond(gems, "Gift");
        RestartAfterKill();
    }
};

TEST_F(PaidActions, ReachTheDiskWholeAsTheyEnd) {
    Hold(80);
    {
        const PaidAction paid;
        Buy();
    }
    RestartAfterKill();
    EXPECT_EQ(Data().diamond(), 30);
    EXPECT_EQ(DataManager::GetFragment(3), 10);
    EXPECT_EQ(Data().GetDailyMission(TypeMission::UNLOCK_HERO).number, 1);
}

TEST_F(PaidActions, ThatFailTakeBackTheRecordInMemoryAsWellAsTheStoredOne) {
    Hold(80);
    try {
        const PaidAction paid;
        Buy();
        throw std::runtime_error("the goods cannot be handed over");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Data().diamond(), 80);
    EXPECT_EQ(DataManager::GetFragment(3), 0);
    // What a later save stores is the record as it was, not the half-paid one.
    Data().SaveGameData();
    RestartAfterKill();
    EXPECT_EQ(Data().diamond(), 80);
    EXPECT_EQ(Data().GetDailyMission(TypeMission::UNLOCK_HERO).number, 0);
}

}  // namespace
}  // namespace gm
