/*
 * Runs two clocks for one clip: position_, which follows frame time and decides IsPlaying, and an
 * optional Voice, which makes the sound. Play, Pause and Resume steer both, while LateUpdate
 * advances the first and lets the second finish by itself.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/data/Fields.h"
#include "engine/scene/Time.h"

namespace gm {

void AudioSource::Describe(Fields& f) {
    f("clip", clip);
    f("volume", volume);
    f("pitch", pitch);
    f("loop", loop);
    f.Handler("PlaySound", this, &AudioSource::Play);
}

void AudioSource::Play() {
    Stop();
    length_ = clip.Length();
    // The previous sound has been stopped by now, so a refused Play leaves silence.
    if (length_ == 0 || !IsEnabled() || !node->IsActiveInHierarchy()) return;
    state_ = State::Playing;
    position_ = 0;
    if (AudioDevice* device = AudioDevice::Current()) voice_.emplace(*device, clip, Voice::Tone{volume, pitch, loop});
}

void AudioSource::Stop() {
    state_ = State::Stopped;
    voice_.reset();
}

void AudioSource::Pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    if (voice_) voice_->Pause();
}

void AudioSource::Resume() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    if (voice_) voice_->Resume();
}

void AudioSource::LateUpdate() {
    // A paused voice is not playing, so Update would take it for finished or start it again.
    if (state_ == State::Paused) return;
    // The device lags a little behind the frames, so the voice is left to run out by itself.
    if (voice_ && !voice_->Update({volume, pitch, loop})) voice_.reset();
    if (state_ != State::Playing) return;
    position_ += Time::ExactUnscaledDelta() * pitch;
    if (position_ < length_) return;
    // A loop keeps the excess: 2.1 seconds into a clip of 2 becomes 0.1.
    position_ = std::fmod(position_, length_);
    if (!loop) state_ = State::Stopped;
}

GM_COMPONENT(AudioSource);

}  // namespace gm
