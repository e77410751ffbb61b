/*
 * Runs particles, lines, lightning bolts and moving textures for set times and checks counts,
 * scales and pixels. Run() advances the game and Shows() draws the result, so the expected
 * positions follow from speed and elapsed time. Several tests change the scene between runs, and
 * the order of those steps is what they check.
 */
#include "engine/base/Random.h"
#include "engine/render/LightningBolt.h"
#include "engine/render/Particles.h"
#include "engine/scene/Time.h"
#include "support/DrawingFixture.h"

namespace gm {
namespace {

using Effects = DrawingFixture;

TEST_F(Effects, EmittersKeepToTheirSchedule) {
    const struct {
        std::string emitter;
        float seconds;
        int count;
        bool playing;
    } cases[] = {
        {R"(burst="7")", 0.5f, 7, true},
        {R"(burst="7")", 1.1f, 0, false},
        {R"(burst="7" delay="0.6")", 0.5f, 0, true},
        {R"(burst="3" duration="0.21" loop="true")", 0.5f, 9, true},
        {R"(rate="10")", 0.55f, 5, true},
        {R"(rate="10" duration="0.35")", 0.9f, 3, true},
        {R"(rate="20" prewarm="true")", 0.02f, 20, true},
        {R"(burst="90" maxParticles="12")", 0.1f, 12, true},
        {R"(burst="7" playOnEnable="false")", 0.1f, 0, false},
    };
    for (const auto& [emitter, seconds, count, playing] : cases) {
        const Particles& particles = *Load("<Particles " + emitter + " />").GetInChildren<Particles>();
        Run(seconds);
        EXPECT_EQ(particles.Count(), count) << emitter;
        EXPECT_EQ(particles.IsPlaying(), playing) << emitter;
    }
}

TEST_F(Effects, AReusedEmitterBurstsWhereItIsPutAndWorldParticlesStayThere) {
    Node& effect = Load(R"(<Particles burst="1" worldSpace="true" color="#ff0000" />)");
    Run(0.1f);
    // Switching off and on clears the old particle and starts the schedule anew. The position is
    // set only afterwards, so the burst must wait for the next step to appear at 100 and not at 0.
    effect.SetActive(false);
    effect.SetActive(true);
    effect.position = {100, 0};
    Run(0.1f);
    effect.position = {200, 0};
    Run(0.1f);
    EXPECT_TRUE(Shows({{{0, 0}, 0}, {{100, 0}, 0xff0000}, {{200, 0}, 0}}));
}

TEST_F(Effects, OnlyUnscaledParticlesRunWhileTheGameIsFrozen) {
    Load(R"(<Particles burst="1" speed="100" direction="0" color="#ff0000" />
            <Particles burst="1" speed="100" direction="90" color="#00ff00" unscaled="true" />)");
    Run(0.2f);
    Time::SetScale(0);
    Run(0.5f);
    Time::SetScale(1);
    // Red moved for 0.2 seconds at speed 100, and green also during the 0.5 seconds of the freeze,
    // which makes 70.
    EXPECT_TRUE(Shows({{{20, 0}, 0xff0000}, {{0, 70}, 0x00ff00}}));
}

TEST_F(Effects, LeaveTheGamesRandomNumbersAlone) {
    Random::Seed(5);
    // The range "1 9" and the bolt's shape need random numbers. They must not come from the game's
    // stream, whose next value has to be the first one after the seed.
    Load(R"(<Particles rate="60" speed="1 9" /><LightningBolt to="100 0" />)");
    Run(0.5f);
    Draw();
    EXPECT_EQ(Random::Value(), RandomStream(5).Value());
}

TEST_F(Effects, ALineFollowsItsEndsAndItsPictureFlowsToTheFarOne) {
    Node& scene = Load(R"(<Line picture="test/quarters" width="40" scrollSpeed="20"><Node name="endPoint" /></Line>)");
    scene.FindDeepChild("endPoint")->position = {0, 100};
    // The picture repeats every 40 units along the line, red then green on the left side. The line
    // ends at 100, so 105 is empty.
    EXPECT_TRUE(Shows({{{-10, 10}, 0xff0000}, {{-10, 30}, 0x00ff00}, {{10, 90}, 0x0000ff}, {{10, 105}, 0}}));
    Run(0.5f);
    // Half a second at speed 20 moves the pattern by 10: red now covers 10 to 30, and green comes
    // before it.
    EXPECT_TRUE(Shows({{{-10, 5}, 0x00ff00}, {{-10, 25}, 0xff0000}}));
}

TEST_F(Effects, AFiredBoltWaitsForItsDelayAndLastsAsLongAsItSaid) {
    // Without chaos and forks the bolt is straight, so its middle must pass through (0, 50).
    auto& bolt = *Load(R"(<LightningBolt continuous="false" chaos="0" forks="0" width="20" duration="0.4 0.6" />)")
                      .GetInChildren<LightningBolt>();
    // The length is picked between 0.4 and 0.6, so the test has to use the value returned.
    const float duration = bolt.Fire({-100, 50}, {100, 50}, 0.2f);
    Run(0.1f);
    EXPECT_TRUE(Shows({{{0, 50}, 0}}));
    Run(0.15f);
    EXPECT_TRUE(Shows({{{0, 50}, 0xffffff}}));
    // 0.25 seconds have passed, so this leads to duration + 0.15, just before the end at duration
    // + 0.2. The next run goes past it.
    Run(duration - 0.1f);
    EXPECT_EQ(bolt.BoltCount(), 1);
    Run(0.1f);
    EXPECT_EQ(bolt.BoltCount(), 0);
}

TEST_F(Effects, RotateAndScrollTextureMoveAtTheirUsualSpeeds) {
    Node& scene = Load(R"(<Rotate scale="2" /><Image component="ScrollTexture" picture="test/quarters" />)");
    Run(0.6f);
    // After 0.6 seconds the turn has reached 60 degrees and shows as a narrower x scale. Starting
    // from 2 proves that the original scale is kept as a factor.
    EXPECT_NEAR(scene.Child(0).scale.x, 2 * std::cos(Radians(60)), 1e-3);
    // Red shows at both sides with green between, so what leaves on one side comes back on the
    // other.
    EXPECT_TRUE(Shows({{{-15, 10}, 0xff0000}, {{-9, 10}, 0x00ff00}, {{12, 10}, 0xff0000}}));
}

}  // namespace
}  // namespace gm
