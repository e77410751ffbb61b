/*
 * Checks how long sounds play and how loud they are, without needing a sound card. The plain test
 * has no device and measures playing time in world steps, while the Mix tests render into memory
 * and look at the loudest sample. Peak() normally steps the world once per rendered block, so that
 * sources and mixer advance together.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace gm {
namespace {

AudioSource& SourceOf(std::string_view clip) {
    auto& source = Node::Create("sound").Add<AudioSource>();
    source.clip = AudioClip::Find(clip);
    return source;
}

// Measured in unscaled time, so it also works while the time scale is 0. A result of at least
// limit means the source was still playing.
double SecondsUntilItStops(const AudioSource& source, double limit) {
    const double start = Time::UnscaledNow();
    while (source.IsPlaying() && Time::UnscaledNow() - start < limit) World::Step(Time::FrameSeconds);
    return Time::UnscaledNow() - start;
}

struct Mix : testing::Test {
    // The body runs before the members are destroyed, so the world quits while the device still
    // exists.
    ~Mix() override { World::Quit(); }

    // The loudest sample of the next stretch, during which frames run or do not.
    float Peak(double seconds, bool framesRun = true) {
        // A block holds a sixtieth of a second, to match one world step.
        std::vector<float> frame(2 * AudioDevice::MemoryRate / 60);
        float peak = 0;
        for (int left = static_cast<int>(seconds * 60); left > 0; --left) {
            if (framesRun) World::Step(Time::FrameSeconds);
            device.Render(frame);
            for (const float sample : frame) peak = std::max(peak, std::abs(sample));
        }
        return peak;
    }

    AudioDevice device{AudioDevice::Output::Memory};
};

TEST(AudioSource, WithNoDeviceAClipLastsItsLengthOverItsPitchWhateverTheTimeScale) {
    AudioSource& source = SourceOf("menu/spin");
    ASSERT_GT(source.clip.Length(), 1);
    Time::SetScale(0);
    source.pitch = 2;
    source.Play();
    source.Pause();
    // The hundred seconds pass while paused and must not count towards the clip's length.
    World::Step(100);
    source.Resume();
    EXPECT_NEAR(SecondsUntilItStops(source, 20), source.clip.Length() / 2, 0.02);
    // Resuming a clip that has run out must not start it again.
    source.Resume();
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    EXPECT_GE(SecondsUntilItStops(source, 20), 20);
    source.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Mix, FollowsVolumePauseAndStop) {
    AudioSource& source = SourceOf("fight/ki_charge_loop");
    const float length = source.clip.Length();
    source.loop = true;
    source.Play();
    // Measured over the whole clip, here and at half volume, so that both peaks include its
    // loudest moment.
    const float full = Peak(length);
    EXPECT_GT(full, 0.1f);
    source.volume = 0.5f;
    // The result is dropped on purpose: these blocks give the change time to take effect before
    // the level is measured. The same is done after Pause() and Stop().
    Peak(0.1);
    EXPECT_NEAR(Peak(length), full / 2, 0.02);
    source.Pause();
    Peak(0.1);
    EXPECT_LT(Peak(0.5), 0.001f);
    source.Resume();
    EXPECT_GT(Peak(0.5), 0.02f);
    source.Stop();
    Peak(0.1);
    EXPECT_LT(Peak(0.5), 0.001f);
}

TEST_F(Mix, MusicLoopsAndRecoversFromRunningDry) {
    AudioSource& source = SourceOf("music/prepare");
    source.loop = true;
    source.Play();
    // One second more than the clip, so what is measured next comes from the second lap.
    Peak(source.clip.Length() + 1);
    EXPECT_GT(Peak(1), 0.02f);
    // Rendering without world steps uses up the music prepared so far. The silence after it proves
    // that it ran dry, and the last line that frames bring it back.
    Peak(3, false);
    EXPECT_LT(Peak(0.5, false), 0.001f);
    EXPECT_GT(Peak(1), 0.02f);
}

}  // namespace
}  // namespace gm
