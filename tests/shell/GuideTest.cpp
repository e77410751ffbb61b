/*
 * Walks the guide overlay through its steps on a test screen and checks which buttons a finger can
 * reach meanwhile. Begin stores the flag that makes the guide due and shows the overlay; the tests
 * then let time run or call Advance, and Reachable reads the result at the buttons' usual places.
 */
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "shell/guide/TutorialView1.h"
#include "shell/screens/BackKey.h"
#include "support/ShellFixture.h"

namespace gm {
namespace {

class Guide : public ShellFixture {
protected:
    Guide() { RunFrames(); }

    void Begin() {
        Prefs().SetInt("Lesson", 1);
        overlay.OnShow();
    }

    // Which of the two buttons a finger on their usual places would reach.
    std::string Reachable() const {
        std::string names;
        for (const Vec2 place : places)
            if (const PointerTarget* target = PointerRouter::TargetAt(place)) names += target->node->name;
        return names;
    }

    Node& screen = *Template::Find(GALEMASK_OWN_ASSETS "/ui/GuidedScreen").Instantiate();
    // Order matters: row and overlay are looked up in screen, and places must be read from row
    // before the guide starts.
    Node& row = *screen.FindDeepChild("row");
    TutorialView1& overlay = *screen.GetInChildren<TutorialView1>();
    const Vec2 places[2] = {row.Child(0).WorldPosition(), row.Child(1).WorldPosition()};
};

TEST_F(Guide, RunsOnlyWhenItsFlagIsDue) {
    for (const int flag : {0, 2, 1}) {
        Prefs().SetInt("Lesson", flag);
        overlay.OnShow();
        EXPECT_EQ(overlay.isTutorialRunning, flag == 1);
    }
}

TEST_F(Guide, LeavesOneElementAtATimeWithinReachAndPutsAllBack) {
    Begin();
    Run(0.45);
    EXPECT_EQ(Prefs().GetInt("Lesson"), 1);
    Run(0.1);
    // The flag moves from 1 to 2 between 0.45 and 0.55 seconds, so a guide left before that point
    // stays due.
    EXPECT_EQ(Prefs().GetInt("Lesson"), 2);
    EXPECT_EQ(Reachable(), "first");

    Input::PushKey(Input::BackKey, true);
    RunFrames();
    EXPECT_FALSE(BackKey::ReachesScreen(&overlay));
    Run(0.15);
    EXPECT_EQ(Reachable(), "second");

    // No delay is given for the closing step.
    overlay.Advance();
    Run(0.05);
    EXPECT_TRUE(overlay.isTutorialRunning);
    Run(0.1);
    EXPECT_FALSE(overlay.isTutorialRunning);
    EXPECT_EQ(Reachable(), "firstsecond");
    EXPECT_EQ(row.FindDeepChild("tfhands"), nullptr);
    EXPECT_TRUE(Log::Errors().empty());
}

TEST_F(Guide, AScreenThatLeavesInMidStepComesBackWhole) {
    Begin();
    Run(1);
    screen.SetActive(false);
    screen.SetActive(true);
    RunFrames();
    EXPECT_FALSE(overlay.isTutorialRunning);
    // Two children and both reachable: leaving in mid-step has undone the step, so nothing stays
    // out of row.
    EXPECT_EQ(row.ChildCount(), 2);
    EXPECT_EQ(Reachable(), "firstsecond");
}

}  // namespace
}  // namespace gm
