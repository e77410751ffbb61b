/*
 * Checks music, menu sounds, a fighter's bank of sounds and a pooled effect by listing the clips
 * that are playing anywhere in the scene. Requests go through AudioManager or an AudioHandle, and
 * Run lets time pass so that sounds can end or fade. The sound and music switches are read at
 * certain moments only, so the order of switching, building and playing matters.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Pool.h"
#include "shell/audio/AudioHandle.h"
#include "shell/audio/AudioManager.h"
#include "support/ShellFixture.h"

namespace gm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class ShellAudio : public ShellFixture {
protected:
    // Clips come in the order in which the tree is walked, which the tests with ElementsAre rely
    // on. A paused source does not count as playing.
    static std::vector<AudioClip> Playing() {
        std::vector<AudioClip> clips;
        for (const AudioSource* source : World::Root().AllInChildren<AudioSource>())
            if (source->IsPlaying()) clips.push_back(source->clip);
        return clips;
    }

    static AudioClip Clip(std::string_view name) { return AudioClip::Find(name); }

    static AudioHandle& Bank() {
        AudioHandle& bank = Node::Create("fighter").Add<AudioHandle>();
        bank.InitAudio(std::vector<SoundData>{{SoundIndex::KI_CHARGE_LOOP, "fight/ki_charge_loop", 0.7f, 1, true},
                                              {SoundIndex::HIT_1, "fight/hit_1"}});
        return bank;
    }
};

TEST_F(ShellAudio, OneTrackPlaysAtATimeAndTheSwitchesSilenceOnlyNewRequests) {
    AudioManager& audio = AudioManager::I();
    audio.PlayMusic(MusicIndex::MENU);
    audio.PlayMusic(MusicIndex::BATTLE);
    audio.PlayMusic(MusicIndex::None);
    EXPECT_THAT(Playing(), IsEmpty());
    // Without an argument the last real track goes on, so battle returns and not the menu track or
    // None.
    audio.PlayMusic();
    audio.PlaySound(MenuSoundIndex::COIN);
    EXPECT_THAT(Playing(), ElementsAre(Clip("menu/coin"), Clip("music/battle")));

    // Long enough for the coin to end, which leaves the music alone.
    Run(60);
    DataManager::SetMusicOn(false);
    DataManager::SetSoundOn(false);
    audio.PlayMusic(MusicIndex::MENU);
    audio.PlaySound(MenuSoundIndex::CLICK);
    // With the switch off, the request for the menu track is ignored whole: it does not even stop
    // the battle track.
    EXPECT_THAT(Playing(), ElementsAre(Clip("music/battle")));
}

TEST_F(ShellAudio, ABankPausesFadesAndSwapsItsSounds) {
    AudioHandle& bank = Bank();
    bank.PlaySound(SoundIndex::KI_CHARGE_LOOP);
    bank.PlaySound(SoundIndex::HIT_1);
    bank.PauseSound(SoundIndex::KI_CHARGE_LOOP);
    // Only one sound was named, yet the pause silences the other one too, and resuming brings both
    // back.
    EXPECT_THAT(Playing(), IsEmpty());
    bank.ResumeSound(SoundIndex::KI_CHARGE_LOOP);
    EXPECT_THAT(Playing(), UnorderedElementsAre(Clip("fight/ki_charge_loop"), Clip("fight/hit_1")));

    // Playing again in the middle of a fade must not be cut off when that fade would have ended.
    bank.StopSoundSmooth(SoundIndex::KI_CHARGE_LOOP);
    // Stops in the middle of the fade, which the last part of this test shows to be over within
    // 0.5.
    Run(0.3);
    bank.PlaySound(SoundIndex::KI_CHARGE_LOOP);
    Run(5);
    EXPECT_THAT(Playing(), ElementsAre(Clip("fight/ki_charge_loop")));
    bank.StopSoundSmooth(SoundIndex::KI_CHARGE_LOOP);
    Run(0.5);
    EXPECT_THAT(Playing(), IsEmpty());

    bank.LoadAudio(std::vector<SoundData>{{SoundIndex::JUMP, "fight/jump"}});
    for (const auto sound : {SoundIndex::KI_CHARGE_LOOP, SoundIndex::JUMP, SoundIndex::HIT_1}) bank.PlaySound(sound);
    // The new list has one entry, which takes the place of the bank's first. The loop is gone,
    // while the second entry, HIT_1, still plays its old clip.
    EXPECT_THAT(Playing(), ElementsAre(Clip("fight/jump"), Clip("fight/hit_1")));
}

TEST_F(ShellAudio, ABankBuiltWithTheSoundOffStaysSilent) {
    DataManager::SetSoundOn(false);
    AudioHandle& bank = Bank();
    // Comes too late: the bank was built while the sound was off, and neither this nor loading
    // another clip gives it a voice.
    DataManager::SetSoundOn(true);
    bank.LoadAudio(std::vector<SoundData>{{SoundIndex::HIT_1, "fight/hit_2"}});
    bank.PlaySound(SoundIndex::HIT_1);
    EXPECT_THAT(Playing(), IsEmpty());
}

TEST_F(ShellAudio, APooledEffectIsTakenBackWhenBothItsLifeAndItsSoundAreOver) {
    Pool& pool = Node::Create("effects").Add<Pool>();
    const Node& effect = *pool.Spawn(Template::Find(GALEMASK_OWN_ASSETS "/SoundingEffect"));
    // Looks just before the clip ends and then 0.1 after it, so the effect has to stay for its
    // sound but no longer.
    Run(Clip("menu/spin").Length() - 0.1);
    EXPECT_THAT(Playing(), ElementsAre(Clip("menu/spin")));
    Run(0.2);
    EXPECT_FALSE(pool.IsSpawned(effect));
}

}  // namespace
}  // namespace gm
