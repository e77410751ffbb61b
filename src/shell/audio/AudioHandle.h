#pragma once

#include "core/heroes/SoundData.h"
#include "engine/scene/Component.h"

namespace gm {

class AudioSource;

// A fighter's bank of sounds. It reads the sound switch once, when it is built.
class AudioHandle : public Component {
public:
    void InitAudio(std::span<const SoundData> soundList);
    // Swaps the sounds position by position, for a new power level. Those beyond a shorter list stay.
    void LoadAudio(std::span<const SoundData> soundList);

    void PlaySound(SoundIndex index);
    void StopSound(SoundIndex index);
    // Fades the sound out first.
    void StopSoundSmooth(SoundIndex index);
    // These two hold the whole bank where it is and let it go on, whichever sound they are given.
    void PauseSound(SoundIndex index);
    void ResumeSound(SoundIndex index);

private:
    struct Sound {
        SoundData soundData;
        Ref<AudioSource> source;
        Job fade;

        void SetSoundData(const SoundData& data);
    };

    void Destroyed() override { Clear(); }
    void Clear();
    Sound* Find(SoundIndex index);

    std::vector<Sound> sounds;
    bool isMute = false;
};

}  // namespace gm
