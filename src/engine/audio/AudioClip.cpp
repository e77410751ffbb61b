/*
 * Turns sound names into handles on a shared table of files. A handle points at a table entry,
 * which std::map never moves, so its copies stay valid and share the length once it is measured.
 */
#include "engine/audio/AudioClip.h"

#include <map>
#include <optional>

#include "engine/audio/SoundFile.h"
#include "engine/base/Assets.h"

namespace gm {

struct AudioClip::File {
    std::string path;
    std::optional<float> length;
};

AudioClip AudioClip::Find(std::string_view name) {
    static std::map<std::string, File, std::less<>> files;
    // A .wav wins over an .ogg of the same name, as emplace keeps the first. Missing names are not
    // stored.
    if (!files.contains(name))
        for (const char* extension : {".wav", ".ogg"})
            if (const std::string path = "audio/" + std::string(name) + extension; Assets::Exists(path))
                files.emplace(name, File{Assets::FullPath(path)});
    AudioClip clip;
    if (const auto found = files.find(name); found != files.end()) clip.file_ = &found->second;
    return clip;
}

float AudioClip::Length() const {
    if (!file_) return 0;
    if (!file_->length) file_->length = SoundFile(file_->path).Seconds();
    return *file_->length;
}

const std::string& AudioClip::Path() const { return file_->path; }

bool AudioClip::IsStreamed() const { return file_->path.ends_with(".ogg"); }

// Empty text is accepted as no sound; an unknown name gives false and an empty clip.
bool Parse(std::string_view text, AudioClip& clip) {
    clip = AudioClip::Find(text);
    return clip || text.empty();
}

}  // namespace gm
