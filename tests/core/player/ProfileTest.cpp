/*
 * Checks how the player's profile survives being stored, reread, damaged and cleared. The text
 * lives in the preference currentUser and its checksum in currentUser@, and a text that does not
 * match its checksum is refused. Tests change these entries directly, make the game read them
 * through Restart or the reader itself, and judge the outcome mostly by which timers still run.
 */
#include <gmock/gmock.h>

#include "core/player/ProfileAssistant.h"
#include "core/player/UserUtils.h"
#include "core/utility/Utils.h"
#include "engine/base/Log.h"
#include "support/CoreFixture.h"

namespace gm {
namespace {

class Profile : public CoreFixture {
protected:
    // A running hero sale marks the stored profile. A fresh one runs the one-day timer but not
    // this sale, so the tests can tell the two apart.
    Profile() { User()._SaleHeroSchedule.OnResetTimer(); }

    static std::string Replaced(std::string text, const std::string& from, const std::string& to) {
        // Only the first occurrence is replaced. If there is none, find gives npos and replace
        // throws std::out_of_range, so a test cannot pass on unchanged text.
        return text.replace(text.find(from), from.size(), to);
    }

    static void Store(const std::string& text) {
        Prefs().SetString("currentUser", text);
        Prefs().SetString("currentUser@", std::to_string(static_cast<int64_t>(Utils::CheckSum(text))));
    }
};

TEST_F(Profile, IsStoredInItsExactForm) {
    EXPECT_EQ(Replaced(Prefs().GetString("currentUser"), Platform::I().DeviceId(), "D"),
              R"(<user id="" device="D" name="">
  <life />
  <onlineReward_Element time="639346500300000000" />
  <freeCoinScheduleElement time="639346716000000000" />
  <freeCoinVideoScheduleElement />
  <freeGemScheduleElement time="639346716000000000" />
  <freeGemVideoScheduleElement />
  <commonChestScheduleElement />
  <epicChestScheduleElement time="639352548000000000" />
  <FreeSpinVideoScheduleElement />
  <OnedayScheduleElement time="639347364000000000" />
  <FreeX2SuperSaleScheduleElement />
  <HeroSaleScheduleElement time="639347364000000000" />
</user>
)");
}

TEST_F(Profile, SavesDuringItsOwnReadLoseNoTask) {
    const std::string stored = Prefs().GetString("currentUser");
    Store(stored);
    // The video timers save as they start, and they come before the hero sale.
    EXPECT_TRUE(UserUtils::ReadProfileFromDevice()->_SaleHeroSchedule.IsCountDown());
    // A save made from a half-read profile would lack the hero sale's time, so the text must come
    // back unchanged.
    EXPECT_EQ(Prefs().GetString("currentUser"), stored);
}

TEST_F(Profile, AnAlteredOrIncompleteOneStartsAfresh) {
    const std::string sound = Prefs().GetString("currentUser");
    // The first two leave text and checksum at odds. The others go through Store, which writes a
    // matching checksum, so the content itself has to be refused: a missing element, a bad time, a
    // negative limit, a cut-off end.
    const std::function<void()> faults[] = {
        [&] { Prefs().SetString("currentUser", Replaced(sound, "639346716", "639346715")); },
        [&] { Prefs().DeleteKey("currentUser@"); },
        [&] { Store(Replaced(sound, "<life />", "")); },
        [&] { Store(Replaced(sound, "<life />", R"(<life time="soon" />)")); },
        [&] { Store(Replaced(sound, "<life />", R"(<life unlimited="-1" />)")); },
        [&] { Store(sound.substr(0, 300)); }};
    for (const auto& spoil : faults) {
        Restart(0, [&] {
            // The round before left a fresh profile behind, so the good text goes back first.
            Store(sound);
            spoil();
        });
        EXPECT_FALSE(User()._SaleHeroSchedule.IsCountDown());
        EXPECT_TRUE(User()._OnedaySchedule.IsCountDown());
    }
}

TEST_F(Profile, ATimerThatWouldEndPastTheLatestDateStillReadsBack) {
    Restart(LastDate - Platform::I().Now() - TicksPerHour);
    // With an hour left before LastDate, a one-day sale has to be cut short to end on it.
    User()._SaleHeroSchedule.OnResetTimer();
    ASSERT_TRUE(User()._SaleHeroSchedule.IsCountDown());
    Restart();
    EXPECT_TRUE(User()._SaleHeroSchedule.IsCountDown());
    EXPECT_THAT(Prefs().GetString("currentUser"), testing::HasSubstr(std::to_string(LastDate)));
}

TEST_F(Profile, ClearingItReplacesItsTasksOnTheClock) {
    ProfileAssistant::ClearData();
    User().lifeSystem.AddLife(-100);
    Run(2);
    EXPECT_FALSE(User()._SaleHeroSchedule.IsCountDown());
    EXPECT_FALSE(User().lifeSystem.IsFull());
}

TEST_F(Profile, ItsJsonFormTakesIntegersAndReals) {
    const std::string json = User().SerializeJSON();
    EXPECT_THAT(json, testing::EndsWith(R"({"time":639347364000000000},"life":{"time":null,"unlimited":null}})"));
    EXPECT_EQ(CurrentUser::DeserializeJSON(json)->Serialize(), User().Serialize());
    const auto withReal = CurrentUser::DeserializeJSON(Replaced(json, R"("unlimited":null)", R"("unlimited":12.9)"));
    EXPECT_EQ(withReal->lifeSystem.unlimitedLivesEnd, 12);
    // A tick past the year 9999, which a real cannot tell from the last tick of it.
    for (const char* wrong : {R"("unlimited":"x")", R"("unlimited":3155378976000000000.0)"})
        EXPECT_EQ(CurrentUser::DeserializeJSON(Replaced(json, R"("unlimited":null)", wrong)), nullptr) << wrong;
    // One error per refused text; the real 12.9 was cut to 12 without one.
    EXPECT_EQ(Log::Errors().size(), 2u);
}

}  // namespace
}  // namespace gm
