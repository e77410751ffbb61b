/*
 * Checks that free gifts earned by video survive the game being killed right after the videos end.
 */
#include "core/player/StoredInt.h"
#include "engine/ui/Button.h"
#include "shell/dialogs/DialogManager.h"
#include "support/ShellFixture.h"

namespace gm {
namespace {

class FreeGifts : public ShellFixture {
protected:
    static void Tap(std::string_view name) { World::Root().FindDeepChild(name)->Get<Button>()->TapAction()(); }
};

// Row 0 gives 1000 coins a video; row 2 gives stones for five.
TEST_F(FreeGifts, AWatchedVideoKeepsItsCountAndItsGiftThroughAKill) {
    DialogManager::Show(DialogIndex::AchievementDialog);
    RunFrames();
    // Row 2 needs five videos, so this one only raises its count to 1; row 0 pays its 1000 coins
    // at once.
    Tap("btnFreeGift2");
    Run(0.3);
    Tap("btnFreeGift0");
    Run(0.3);
    RestartAfterKill();
    EXPECT_EQ(StoredInt{"freegift_2"}.Get(), 1);
    EXPECT_EQ(StoredInt{"daily_freegift_0"}.Get(), 1);
    EXPECT_EQ(Data().krell(), 1000);
}

}  // namespace
}  // namespace gm
