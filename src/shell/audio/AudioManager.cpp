/*
 * Gives each configured clip its own audio source on a child node when the manager is created,
 * then plays by looking an index up in the list. Sounds play once and music loops. The player's
 * switches are read only when something is asked to play, so a track that is already running goes
 * on until StopMusic.
 */
#include "shell/audio/AudioManager.h"

#include <algorithm>

#include "core/player/DataManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Fields.h"

namespace gm {

void AudioManager::Channel::Describe(Fields& f) {
    f("clip", clip);
    f("volume", volume);
    f("pitch", pitch);
}

void AudioManager::Channel::MakeSource(Node& holder, bool loop) {
    source = &holder.Add<AudioSource>();
    source->clip = clip;
    source->volume = volume;
    source->pitch = pitch;
    source->loop = loop;
}

void AudioManager::MenuSound::Describe(Fields& f) {
    f("soundIndex", soundIndex);
    Channel::Describe(f);
}

void AudioManager::Music::Describe(Fields& f) {
    f("musicIndex", musicIndex);
    Channel::Describe(f);
}

void AudioManager::Describe(Fields& f) {
    f("sounds", sounds);
    f("musics", musics);
}

void AudioManager::Created() {
    for (size_t i = 0; i < sounds.size(); ++i)
        sounds[i].MakeSource(Node::Create("sound_" + std::to_string(i), node), false);
    for (size_t i = 0; i < musics.size(); ++i)
        musics[i].MakeSource(Node::Create("music_" + std::to_string(i), node), true);
}

void AudioManager::PlaySound(MenuSoundIndex index) {
    if (!DataManager::isSoundOn()) return;
    // The first entry with this index wins, and an index without an entry plays nothing.
    const auto sound = std::ranges::find(sounds, index, &MenuSound::soundIndex);
    if (sound != sounds.end()) sound->source->Play();
}

void AudioManager::PlayMusic(MusicIndex index) {
    if (!DataManager::isMusicOn()) return;
    // This comes before currentMusic changes, because StopMusic finds the running track through
    // it. An index without an entry therefore leaves silence, and currentMusic keeps the former
    // track for the next PlayMusic().
    StopMusic();
    if (AudioSource* source = SourceOf(index)) {
        source->Play();
        currentMusic = index;
    }
}

void AudioManager::StopMusic() {
    if (AudioSource* source = SourceOf(currentMusic)) source->Stop();
}

bool AudioManager::isMusicPlaying() const {
    const AudioSource* source = SourceOf(currentMusic);
    return source && source->IsPlaying();
}

AudioSource* AudioManager::SourceOf(MusicIndex index) const {
    const auto music = std::ranges::find(musics, index, &Music::musicIndex);
    return music == musics.end() ? nullptr : music->source.Get();
}

GM_COMPONENT(AudioManager);

}  // namespace gm
