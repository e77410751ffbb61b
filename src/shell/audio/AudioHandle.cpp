/*
 * Holds one audio source per sound, each on a node of its own, and finds them by sound index.
 * InitAudio must come first, as it reads the mute switch and empties the bank before filling it;
 * LoadAudio then reuses the sources and adds more only when a list is longer. As the nodes stand
 * apart, the bank has to destroy them itself.
 */
#include "shell/audio/AudioHandle.h"

#include <algorithm>

#include "core/player/DataManager.h"
#include "engine/animation/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"

namespace gm {
namespace {

constexpr float FadeOutSeconds = 0.4f;

}  // namespace

void AudioHandle::Sound::SetSoundData(const SoundData& data) {
    soundData = data;
    source->clip = AudioClip::Find(data.clip);
    source->loop = data.isLoop;
    if (!source->clip) Log::Error("there is no sound \"{}\"", data.clip);
}

void AudioHandle::InitAudio(std::span<const SoundData> soundList) {
    Clear();
    // A muted bank stays empty, so the play and stop calls find nothing and return.
    isMute = !DataManager::isSoundOn();
    LoadAudio(soundList);
}

void AudioHandle::LoadAudio(std::span<const SoundData> soundList) {
    if (isMute) return;
    // The sources stand apart from the fighter, so that hiding it cuts no sound short.
    while (sounds.size() < soundList.size()) {
        Node& holder = Node::Create(fmt::format("{}_sound_{}", node->name, sounds.size()));
        sounds.push_back({.source = &holder.Add<AudioSource>()});
    }
    // With four sounds loaded, a list of three replaces the first three and leaves the fourth.
    for (size_t i = 0; i < soundList.size(); ++i) sounds[i].SetSoundData(soundList[i]);
}

void AudioHandle::PlaySound(SoundIndex index) {
    Sound* sound = Find(index);
    if (!sound) return;
    // A fade still running would go on lowering the volume and then stop the sound just started.
    sound->fade.Stop();
    // Set at each start, since a fade leaves the source's volume lowered.
    sound->source->volume = sound->soundData.volume;
    sound->source->pitch = sound->soundData.pitch;
    sound->source->Play();
}

void AudioHandle::StopSound(SoundIndex index) {
    if (Sound* sound = Find(index)) sound->source->Stop();
}

void AudioHandle::StopSoundSmooth(SoundIndex index) {
    Sound* sound = Find(index);
    // A second call during a fade lets the first one finish rather than starting the 0.4 seconds
    // over.
    if (!sound || sound->fade.IsRunning() || !sound->source->IsPlaying()) return;
    AudioSource* source = sound->source.Get();
    sound->fade = Tween::Value(source, source->volume, 0, FadeOutSeconds, [source](float volume) {
                      source->volume = volume;
                  }).Then([source] { source->Stop(); });
}

void AudioHandle::PauseSound(SoundIndex /*index*/) {
    for (const Sound& sound : sounds) sound.source->Pause();
}

void AudioHandle::ResumeSound(SoundIndex /*index*/) {
    for (const Sound& sound : sounds) sound.source->Resume();
}

void AudioHandle::Clear() {
    // A source can be gone before its bank, as its node is not tied to the fighter's.
    for (const Sound& sound : sounds)
        if (sound.source) sound.source->node->Destroy();
    sounds.clear();
}

// Null if no sound has the index or its source is gone. Of several with the same index, the first
// is taken.
AudioHandle::Sound* AudioHandle::Find(SoundIndex index) {
    const auto found = std::ranges::find(sounds, index, [](const Sound& sound) { return sound.soundData.soundIndex; });
    return found != sounds.end() && found->source ? &*found : nullptr;
}

GM_COMPONENT(AudioHandle);

}  // namespace gm
