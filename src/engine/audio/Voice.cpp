/*
 * Drives one OpenAL source, fed either by a whole buffer that the device owns or by a ring of
 * buffers refilled from an open file. The constructor fills the ring before playing, and Update
 * must keep coming to refill what has been played.
 */
#include "engine/audio/Voice.h"

#include <al.h>

#include <algorithm>

#include "engine/audio/AudioDevice.h"

namespace gm {
namespace {

// Sixteen stretches hold 131072 samples, or 65536 stereo frames: about 1.5 seconds at 44100 Hz.
constexpr size_t SamplesPerStretch = 8192;

}  // namespace

Voice::Voice(AudioDevice& device, AudioClip clip, Tone tone) {
    alGenSources(1, &source_);
    if (clip.IsStreamed()) {
        stream_.emplace(clip.Path());
        alGenBuffers(std::ssize(queue_), queue_.data());
        for (const unsigned buffer : queue_) Enqueue(buffer, tone.loop);
    } else {
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(device.BufferOf(clip)));
    }
    Apply(tone);
    alSourcePlay(source_);
}

Voice::~Voice() {
    // The source goes first, since OpenAL refuses to delete a buffer that is still attached to
    // one.
    alDeleteSources(1, &source_);
    if (stream_) alDeleteBuffers(std::ssize(queue_), queue_.data());
}

bool Voice::Update(Tone tone) {
    Apply(tone);
    const bool stopped = Query(AL_SOURCE_STATE) != AL_PLAYING;
    if (!stream_) return !stopped;
    for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        unsigned buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        Enqueue(buffer, tone.loop);
    }
    // At the end of the file Fill fails and buffers are no longer queued, so the queue drains to
    // nothing.
    if (Query(AL_BUFFERS_QUEUED) == 0) return false;
    // A stream that ran dry during a very long frame has stopped by itself.
    if (stopped) alSourcePlay(source_);
    return true;
}

void Voice::Pause() { alSourcePause(source_); }

void Voice::Resume() {
    // Playing a source that is not paused would start it from the beginning.
    if (Query(AL_SOURCE_STATE) == AL_PAUSED) alSourcePlay(source_);
}

void Voice::Apply(Tone tone) {
    alSourcef(source_, AL_GAIN, std::clamp(tone.volume, 0.f, 1.f));
    alSourcef(source_, AL_PITCH, std::max(tone.pitch, 0.f));
    // A looping source never reports its buffers as processed, so a stream loops in Fill instead.
    alSourcei(source_, AL_LOOPING, tone.loop && !stream_);
}

void Voice::Enqueue(unsigned buffer, bool loop) {
    std::array<int16_t, SamplesPerStretch> scratch;
    if (stream_->Fill(buffer, scratch, loop)) alSourceQueueBuffers(source_, 1, &buffer);
}

int Voice::Query(int property) const {
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
}

}  // namespace gm
