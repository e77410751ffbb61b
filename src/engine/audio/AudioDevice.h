#pragma once

#include <alc.h>

#include <map>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

namespace gm {

// Where sound goes while this object lives; it must outlive the scene. Without one the game plays on in silence.
class AudioDevice {
public:
    enum class Output { Speakers, Memory };

    static constexpr int MemoryRate = 44100;

    explicit AudioDevice(Output output = Output::Speakers);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    // Null when no device is open.
    static AudioDevice* Current();

    // Holds every sound where it is, while the game is in the background.
    void SetSuspended(bool suspended);
    // For the Memory output: mixes the next samples, left and right in turn.
    void Render(std::span<float> samples);
    // The whole clip in an OpenAL buffer, decoded on first use.
    unsigned BufferOf(AudioClip clip);

private:
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    std::map<std::string, unsigned> buffers_;
};

}  // namespace gm
