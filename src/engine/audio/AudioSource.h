#pragma once

#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

namespace gm {

// Plays one clip at a time, and stops when it is disabled. Whether it is playing follows the unscaled frame time and
// not the device, so the game runs alike with and without sound.
class AudioSource : public Component {
public:
    // A new clip is heard from the next Play; the other fields may change at any time.
    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;

    void Describe(Fields& f) override;

    // From the start, even if it is playing already.
    void Play();
    void Stop();
    void Pause();
    // Does nothing unless it is paused.
    void Resume();
    bool IsPlaying() const { return state_ == State::Playing; }

private:
    enum class State { Stopped, Playing, Paused };

    void LateUpdate() override;
    void Disabled() override { Stop(); }

    State state_ = State::Stopped;
    double position_ = 0;
    float length_ = 0;
    std::optional<Voice> voice_;
};

}  // namespace gm
