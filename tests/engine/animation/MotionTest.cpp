/*
 * Plays a tween and an animator frame by frame, at 60 frames a second, and checks positions and
 * events at chosen moments.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Time.h"
#include "support/Snippets.h"

namespace gm {
namespace {

TEST(Tween, StartsFromTheValueAfterItsDelayAndAYoyoComesHome) {
    Node& node = Node::Create("mover");
    Component& owner = node.Add<Component>();
    bool done = false;
    Tween::MoveX(&owner, &node, 70, 0.5f).Delay(0.5f).With(Ease::Linear).Loops(2, Tween::Loop::Yoyo).Then([&] {
        done = true;
    });
    // Still inside the 30 frames of delay, so the move to 10 below becomes the starting value.
    RunFrames(10);
    node.position.x = 10;
    RunFrames(35);
    // 45 frames are 15 past the delay, half of the way from 10 to 70.
    EXPECT_NEAR(node.position.x, 40, 0.01);
    RunFrames(45);
    EXPECT_TRUE(done);
    EXPECT_EQ(node.position.x, 10);
}

TEST(Animator, UnderACanvasRunsOverAFrozenGameAndRaisesEachEventOncePerRound) {
    Node& root = BuildSnippet(R"(<Canvas><Animator play="Open">
        <clip name="Open" next="Idle"><track node="card" scale="0: 0 | 0.5: 2"/><event time="0" name="a"/></clip>
        <clip name="Idle" loop="true" length="1"><track node="card" move="0: 0 0 | 1: 0 60"/><event time="0.5" name="b"/></clip>
        <Node name="card" at="5 5"/>
    </Animator></Canvas>)");
    Animator& animator = *root.GetInChildren<Animator>();
    const Node& card = *root.FindDeepChild("card");
    std::string events;
    animator.OnEvent.Add(&animator, [&](std::string_view name) { events += name; });
    Time::SetScale(0);
    RunFrames(15);
    // 15 frames are 0.25 s, half of Open, although game time stands still.
    EXPECT_NEAR(card.scale.x, 1, 0.01);
    RunFrames(15 + 130);
    // Open raises a at its start. Idle then runs for 130 frames, about 2.17 rounds, and passes its
    // half twice.
    EXPECT_EQ(events, "abb");
    // The track adds to the card's own 5: a sixth of the third round gives about 10 more.
    EXPECT_NEAR(card.position.y, 15, 1.1);
}

}  // namespace
}  // namespace gm
