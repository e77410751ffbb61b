#include <gmock/gmock.h>

#include "core/player/StoredInt.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/screens/ViewManager.h"
#include "support/ShellFixture.h"

namespace gm {
namespace {

// The calendar over the blank screen, on a chosen day whose gift is not yet taken.
class Calendar : public ShellFixture {
protected:
    static void OpenOn(int day) {
        Data().CheckResetNewDay();
        Data().saveData.playedDay = day;
        Data().SetCollectDailyGift(false);
        ViewManager::I().ShowPopupDailyGift({}, {});
        RunFrames();
    }

    static DialogIndex Top() {
        return DialogManager::IsAnyShown() ? DialogManager::CurrentDialog()->dialogID : DialogIndex::None;
    }
};

// Days of the calendar's template: 7 and 21 give blueprints of the first hero, 14 and 28 a hero, 10 an epic key.
TEST_F(Calendar, EachKindOfDayHandsOverItsOwnGift) {
    OpenOn(6);
    Run(1.6);
    EXPECT_EQ(Top(), DialogIndex::BuyKrellDialog);
    Run(2.5);
    EXPECT_EQ(DataManager::GetFragment(0), 2);
    EXPECT_TRUE(DataManager::isCollectDailyGift());
}

TEST_F(Calendar, AHeroDayOpensTheUnlock) {
    OpenOn(13);
    Run(1.6);
    EXPECT_EQ(Top(), DialogIndex::PopupUnlock);
}

TEST_F(Calendar, TheFirstEpicKeyMakesTheChestGuideDue) {
    OpenOn(9);
    Run(4);
    EXPECT_EQ(Data().epickey(), 1);
    EXPECT_EQ(StoredInt{"epic_key_tutorial"}.Get(), 1);
}

TEST_F(Calendar, ATakenDayPaysNothingAgain) {
    OpenOn(2);
    Data().SetCollectDailyGift(true);
    Run(3);
    EXPECT_EQ(Top(), DialogIndex::None);
    EXPECT_EQ(Data().commonkey(), 0);
}

// The first day gives 500 coins. They are stored with the day's mark, before the stamp lands and the coins fly.
TEST_F(Calendar, AClaimedGiftIsStoredWithTheDayThroughAKill) {
    OpenOn(0);
    Run(1.6);
    RestartAfterKill();
    EXPECT_TRUE(DataManager::isCollectDailyGift());
    EXPECT_EQ(Data().krell(), 500);
}

}  // namespace
}  // namespace gm
