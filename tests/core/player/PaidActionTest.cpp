#include <gmock/gmock.h>

#include <stdexcept>

#include "core/player/PaidAction.h"
#include "engine/services/sandbox/SandboxAnalytics.h"
#include "support/CoreFixture.h"

namespace gm {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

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

    // The journal as a kill now would leave it on the disk.
    std::string Journal() const {
        const StoredFiles stored = ReadStoredFiles();
        const auto journal = stored.find(std::string(SandboxAnalytics::JournalName));
        return journal == stored.end() ? "" : journal->second;
    }
};

constexpr std::string_view Spend = R"("spend_virtual_currency","params":{"action":"","itemsID":"gem","value":"50")";
constexpr std::string_view Goods = R"("earn_virtual_currency","params":{"action":"","itemsID":"hero_3","value":"10")";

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

// Killed before the commit, the journal holds nothing of the action, as the record holds nothing of it.
TEST_F(PaidActions, ReachTheJournalWithTheirCommitAndNotBefore) {
    Hold(80);
    {
        const PaidAction paid;
        Buy();
        EXPECT_THAT(Journal(), Not(AnyOf(HasSubstr(Spend), HasSubstr(Goods))));
        EXPECT_THAT(Earnings(), Not(Contains(HasSubstr("hero_3"))));
    }
    EXPECT_THAT(Journal(), AllOf(HasSubstr(Spend), HasSubstr(Goods)));
    EXPECT_THAT(Earnings(), Contains("hero_3 10 Shop"));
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
    // Nor does the journal ever have what was taken back.
    EXPECT_THAT(Journal(), Not(AnyOf(HasSubstr(Spend), HasSubstr(Goods))));
    EXPECT_THAT(Earnings(), Not(Contains(HasSubstr("hero_3"))));
    // What a later save stores is the record as it was, not the half-paid one.
    Data().SaveGameData();
    RestartAfterKill();
    EXPECT_EQ(Data().diamond(), 80);
    EXPECT_EQ(Data().GetDailyMission(TypeMission::UNLOCK_HERO).number, 0);
}

}  // namespace
}  // namespace gm
