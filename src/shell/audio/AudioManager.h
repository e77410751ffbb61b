#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Singleton.h"

namespace gm {

class AudioSource;

enum class MenuSoundIndex {
    None = -1,
    BACK,
    FIGHT,
    READY,
    KO,
    CLICK,
    CHOOSE,
    SPIN,
    UPGRADE,
    UNLOCK,
    OPEN_CHEST,
    YOU_WIN,
    YOU_LOSE,
    STAR_0,
    STAR_1,
    STAR_2,
    POPUP_WIN,
    POPUP_LOSE,
    OPEN_CARD,
    COIN,
    OPEN_CARD_FREE,
    HIT_FINAL,
    CHAR_SELECTED
};

enum class MusicIndex { None = -1, MENU, WORLDMAP, PREPARE, BATTLE, TOURNAMENT, GAME_2, GAME_3 };

// Plays the menu sounds and one music track at a time, as far as the player's switches allow.
class AudioManager : public SingletonMono<AudioManager> {
public:
    void Describe(Fields& f) override;

    // A sound that is still playing starts over.
    void PlaySound(MenuSoundIndex index);
    void PlayMusic(MusicIndex index);
    // Starts the last track again.
    void PlayMusic() { PlayMusic(currentMusic); }
    void StopMusic();
    bool isMusicPlaying() const;

private:
    struct Channel {
        AudioClip clip;
        float volume;
        float pitch = 1;
        Ref<AudioSource> source;

        explicit Channel(float volume) : volume(volume) {}
        void Describe(Fields& f);
        void MakeSource(Node& holder, bool loop);
    };

    struct MenuSound : Channel {
        MenuSoundIndex soundIndex = MenuSoundIndex::None;

        MenuSound() : Channel(0.7f) {}
        void Describe(Fields& f);
    };

    struct Music : Channel {
        MusicIndex musicIndex = MusicIndex::None;

        Music() : Channel(1) {}
        void Describe(Fields& f);
    };

    void Created() override;
    AudioSource* SourceOf(MusicIndex index) const;

    std::vector<MenuSound> sounds;
    std::vector<Music> musics;
    MusicIndex currentMusic = MusicIndex::MENU;
};

}  // namespace gm
