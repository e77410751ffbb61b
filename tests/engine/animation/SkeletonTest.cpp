/*
 * Plays small rigs frame by frame and checks which events a skeleton raises, on which frame, and
 * where its hand bone ends up. The fixture writes a rig to a temporary asset folder, loads it and
 * subscribes to the start, end and key events, so that Play() and Run() leave a readable record in
 * heard. Run() advances the world and the frame count together, and tests compare the record with
 * times worked out from the rig at 60 frames a second.
 */
#include "engine/animation/Skeleton.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/TemporaryFolder.h"

namespace gm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// In the setup pose the hand stands at (0, 10 - 20) = (0, -10). With the arm at 90 degrees its
// offset (0, -20) turns into (20, 0), which puts it at (20, 10).
constexpr const char* Stick = R"(<Rig>
  <Bone name="root" /> <Bone name="arm" parent="root" at="0 10" /> <Bone name="hand" parent="arm" at="0 -20" />
  <Pose name="raised" arm.angle="90" />
  <Animation name="swing" fade="0">
    <Key at="0" /> <Key at="0.1" ease="Linear" pose="raised" event="Hit" /> <Key at="0.2" event="Late" />
    <Key at="0.3" />
  </Animation>
  <Animation name="slide" fade="0.1" repeat="0.1">
    <Key at="0" root.x="100" event="Once" /> <Key at="0.1" /> <Key at="0.2" ease="Linear" root.x="160" event="Lap" />
  </Animation>
  <Animation name="spin" fade="0"> <Key at="0" /> <Key at="0.1" root.angle="360" /> </Animation>
  <Animation name="rest" fade="0.1" length="1"> <Key at="0" /> </Animation>
</Rig>)";

class SkeletonTest : public testing::Test {
protected:
    // The asset root has to be set before WriteRig(), which resolves its paths through Assets, and
    // the rig has to be on disk before SetRig() asks for it.
    SkeletonTest() {
        Assets::SetRoot(assets_.Path());
        WriteRig("stick", Stick);
        skeleton.SetRig("stick");
        skeleton.started.Add(&skeleton, [this](auto name) { Hear("start", name); });
        skeleton.completed.Add(&skeleton, [this](auto name) { Hear("end", name); });
        skeleton.eventRaised.Add(&skeleton, [this](auto name, auto event) { Hear(event, name); });
    }

    void WriteRig(const std::string& folder, const std::string& text) {
        std::filesystem::create_directory(Assets::FullPath(folder));
        std::ofstream(Assets::FullPath(folder + "/rig.xml")) << text;
    }

    void Run(int frames) {
        while (frames-- > 0) {
            // Counted before the step, so an event raised during the first step is recorded as
            // frame 1, and 0 means before any step.
            ++frame_;
            World::Step(Time::FrameSeconds);
        }
    }

    void Hear(std::string_view what, std::string_view name) {
        heard.push_back(fmt::format("{} {} {}", frame_, what, name));
    }

    // Rounded so that tests can compare whole numbers exactly despite the error of rotations and
    // blends.
    Vec2 Hand() const { return glm::round(skeleton.BoneWorldPosition("hand")); }

    Skeleton& skeleton = Node::Create("figure").Add<Skeleton>();
    std::vector<std::string> heard;

private:
    TemporaryFolder assets_;
    int frame_ = 0;
};

TEST_F(SkeletonTest, RaisesEachEventOnItsFrameThenHoldsTheLastPose) {
    skeleton.Play("swing");
    Run(60);
    // Key times turn into frames at 60 a second: 0.1 is frame 6, 0.2 is frame 12 and the last key
    // at 0.3 is frame 18.
    EXPECT_THAT(heard, ElementsAre("0 start swing", "6 Hit swing", "12 Late swing", "18 end swing"));
    EXPECT_EQ(skeleton.CurrentAnimation(), "swing");
    // The keys after "raised" name no pose, yet the arm stays up: a key leaves alone what it does
    // not mention.
    EXPECT_EQ(Hand(), Vec2(20, 10));
    skeleton.SetToSetupPose();
    EXPECT_EQ(Hand(), Vec2(0, -10));
}

TEST_F(SkeletonTest, ALoopRepeatsItsTailAndHandsOverToTheQueueAtTheEndOfALap) {
    skeleton.Play("slide", true);
    Run(15);
    // The first lap takes 12 frames, then time goes back to 0.1. Frame 15 is therefore at 0.15,
    // halfway from x 100 to 160.
    EXPECT_EQ(Hand().x, 130);
    skeleton.Queue("spin");
    Run(30);
    // Later laps last only 6 frames, from 0.1 to 0.2, so "Once" at time 0 is not heard again. The
    // queued "spin" waits for the lap that ends on frame 18.
    EXPECT_THAT(heard, ElementsAre("0 start slide", "1 Once slide", "12 Lap slide", "12 end slide", "18 Lap slide",
                                   "18 end slide", "18 start spin", "24 end spin"));
}

TEST_F(SkeletonTest, PlayingFromAHandlerDropsTheRestOfTheOldAnimationAndTheQueue) {
    skeleton.eventRaised.Add(skeleton.node, [this](auto, auto) { skeleton.Play("spin"); });
    skeleton.Play("swing");
    skeleton.Queue("rest");
    // One frame now covers a whole second of animation, so the first step would pass "Hit", "Late"
    // and the end of "swing" together if the handler did not step in.
    skeleton.speed = 60;
    Run(5);
    EXPECT_THAT(heard, ElementsAre("0 start swing", "1 Hit swing", "1 start spin", "2 end spin"));
}

TEST_F(SkeletonTest, AHandlerMayDestroyTheSkeleton) {
    // The skeleton is gone in the middle of its own update, with "Late" and the end still due in
    // that step. From here on the test may read only heard, not skeleton.
    skeleton.eventRaised.Add(skeleton.node, [this](auto, auto) { skeleton.node->DestroyNow(); });
    skeleton.Play("swing");
    skeleton.speed = 60;
    Run(2);
    EXPECT_THAT(heard, ElementsAre("0 start swing", "1 Hit swing"));
}

TEST_F(SkeletonTest, StandsStillInAFreezeUnlessUnscaledAndSkipsTheLapsOfAnAbsence) {
    skeleton.Play("rest", true);
    Time::SetScale(0);
    Run(90);
    skeleton.unscaled = true;
    Run(60);
    // Stepped directly and not through Run(), so the frame count stays at 150. Over 86400 laps fit
    // into this step, but only one more end is reported.
    World::Step(86400.5);
    EXPECT_THAT(heard, ElementsAre("0 start rest", "150 end rest", "150 end rest"));
}

TEST_F(SkeletonTest, CrossFadesFromWhereItStandsEvenWhenInterrupted) {
    skeleton.Play("rest");
    Run(1);
    skeleton.Play("slide");
    EXPECT_EQ(Hand().x, 0);
    Run(3);
    // Three of the fade's six frames have passed, and 75 of the 100 units are covered: the fade is
    // eased, as a linear one would stand at 50.
    EXPECT_EQ(Hand().x, 75);
    skeleton.Play("swing");
    // "swing" has no fade and would put the root at 0, but it is replaced before a frame runs. The
    // new fade must start from the pose last shown, at 75.
    skeleton.Play("rest");
    EXPECT_EQ(Hand().x, 75);
    Run(6);
    EXPECT_EQ(Hand().x, 0);
}

TEST_F(SkeletonTest, DoesNotUnwindASomersault) {
    skeleton.Play("spin");
    Run(6);
    skeleton.Play("rest");
    Run(2);
    // The root ended at 360 degrees, which is the same as the 0 it fades to. Blending the raw
    // numbers would swing the hand around during the fade.
    EXPECT_EQ(Hand(), Vec2(0, -10));
}

TEST_F(SkeletonTest, BonesFollowAMirroredNode) {
    skeleton.node->position = {100, 0};
    skeleton.node->scale = {-2, 2};
    skeleton.Play("swing");
    Run(6);
    // The raised hand at (20, 10) is scaled to (-40, 20) and then moved by 100.
    EXPECT_EQ(Hand(), Vec2(60, 20));
}

TEST_F(SkeletonTest, UnknownNamesAreLoggedAndChangeNothing) {
    skeleton.Play("rest");
    skeleton.Play("dance");
    skeleton.SetSkin("nobody");
    EXPECT_EQ(skeleton.CurrentAnimation(), "rest");
    EXPECT_EQ(skeleton.Skin(), "");
    EXPECT_THAT(Log::Errors(), ElementsAre(HasSubstr("dance"), HasSubstr("nobody")));
}

TEST_F(SkeletonTest, ABrokenRigIsRefusedWithItsFileAndLine) {
    // Each case is put on the second line of a rig whose first line is valid. The last one fails
    // because a lone key at 0 gives no duration, which "rest" avoids by stating a length.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Bone name="arm" parent="torso" />)", "unknown bone torso"},
        {R"(<Slot bone="root" part="head" tnit="#ffffff" />)", "unknown attribute tnit"},
        {R"(<Pose name="a" root.angel="3" />)", "root.angel"},
        {R"(<Pose name="a" root.x="1 2" />)", "too many values"},
        {R"(<Animation name="a"><Key at="1" pose="b" /></Animation>)", "unknown pose b"},
        {R"(<Animation name="a"><Key at="1" /><Key at="0.5" /></Animation>)", "order"},
        {R"(<Animation name="a"><Key at="0" /></Animation>)", "no time to play"},
    };
    for (auto [line, complaint] : cases) {
        // A refused load adds an error, so the error count gives every case a folder of its own.
        const std::string folder = fmt::format("broken{}", Log::Errors().size());
        WriteRig(folder, fmt::format("<Rig><Bone name=\"root\" />\n{}</Rig>", line));
        // Asserted, so that a rig accepted by mistake ends the test before Log::Errors().back() is
        // read for an error that was not logged.
        ASSERT_EQ(SkeletonRig::Load(folder), nullptr) << line;
        EXPECT_THAT(Log::Errors().back(), testing::AllOf(HasSubstr(folder + "/rig.xml:2"), HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace gm
