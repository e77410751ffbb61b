/*
 * Opens the OpenAL output, either the speakers or a loopback device that mixes into memory, and
 * keeps one decoded buffer for each clip path asked for. Only a device whose context became
 * current is published through Current, so callers that find null there go without sound.
 */
#include "engine/audio/AudioDevice.h"

#include <alext.h>

#include <vector>

#include "engine/audio/SoundFile.h"
#include "engine/base/Log.h"

namespace gm {
namespace {

// Several effects at once can sum past full scale, hence the limiter.
constexpr ALCint SpeakerFormat[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
constexpr ALCint MemoryFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                   ALC_STEREO_SOFT,
                                   ALC_FORMAT_TYPE_SOFT,
                                   ALC_FLOAT_SOFT,
                                   ALC_FREQUENCY,
                                   AudioDevice::MemoryRate,
                                   0};

AudioDevice* current = nullptr;

template <class Function>
Function Extension(ALCdevice* device, const char* name) {
    // Extension functions are looked up by name at run time; the loopback opener is needed before
    // there is a device, so it is asked for with null.
    return reinterpret_cast<Function>(alcGetProcAddress(device, name));
}

}  // namespace

AudioDevice::AudioDevice(Output output) {
    const bool speakers = output == Output::Speakers;
    device_ = speakers ? alcOpenDevice(nullptr)
                       : Extension<LPALCLOOPBACKOPENDEVICESOFT>(nullptr, "alcLoopbackOpenDeviceSOFT")(nullptr);
    if (device_) context_ = alcCreateContext(device_, speakers ? SpeakerFormat : MemoryFormat);
    if (context_ && alcMakeContextCurrent(context_)) {
        current = this;
    } else {
        Log::Info("There is no sound device; playing in silence");
    }
}

AudioDevice::~AudioDevice() {
    // Buffers go first, while the context they are deleted through is still current. The context
    // is then released before it is destroyed, and the device closes last.
    for (const auto& [path, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    current = nullptr;
    alcMakeContextCurrent(nullptr);
    if (context_) alcDestroyContext(context_);
    if (device_) alcCloseDevice(device_);
}

AudioDevice* AudioDevice::Current() { return current; }

void AudioDevice::SetSuspended(bool suspended) {
    if (context_)
        Extension<LPALCDEVICEPAUSESOFT>(device_, suspended ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT")(device_);
}

void AudioDevice::Render(std::span<float> samples) {
    // OpenAL counts frames, not floats: 1024 samples are 512 stereo frames.
    Extension<LPALCRENDERSAMPLESSOFT>(device_, "alcRenderSamplesSOFT")(device_, samples.data(),
                                                                       std::ssize(samples) / 2);
}

unsigned AudioDevice::BufferOf(AudioClip clip) {
    // The entry is made before decoding, so a file that cannot be read keeps its empty buffer and
    // is not tried again. The samples can be local because alBufferData copies them.
    const auto [entry, isNew] = buffers_.try_emplace(clip.Path());
    if (isNew) {
        SoundFile file(clip.Path());
        std::vector<int16_t> samples(file.SampleCount());
        alGenBuffers(1, &entry->second);
        file.Fill(entry->second, samples, false);
    }
    return entry->second;
}

}  // namespace gm
