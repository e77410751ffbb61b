#pragma once

#include <array>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundFile.h"

namespace gm {

class AudioDevice;

// One clip sounding on the device, from construction until it runs out or is destroyed.
class Voice {
public:
    struct Tone {
        float volume, pitch;
        bool loop;
    };

    Voice(AudioDevice& device, AudioClip clip, Tone tone);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    // Called every frame that it is not paused. False once it has run out.
    bool Update(Tone tone);
    void Pause();
    void Resume();

private:
    void Apply(Tone tone);
    void Enqueue(unsigned buffer, bool loop);
    int Query(int property) const;

    unsigned source_ = 0;
    std::optional<SoundFile> stream_;
    // About a second and a half of music, which lasts through the longest scene load.
    std::array<unsigned, 16> queue_{};
};

}  // namespace gm
