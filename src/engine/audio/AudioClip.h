#pragma once

#include <string>
#include <string_view>

namespace gm {

// A light handle on a baked sound, named like "menu/click" or "music/battle".
class AudioClip {
public:
    AudioClip() = default;
    // Empty when there is no such sound.
    static AudioClip Find(std::string_view name);

    explicit operator bool() const { return file_ != nullptr; }
    bool operator==(const AudioClip&) const = default;

    // In seconds, at pitch 1. Zero for an empty clip.
    float Length() const;
    const std::string& Path() const;
    // Music is decoded as it plays; the short sounds are kept whole.
    bool IsStreamed() const;

private:
    struct File;

    File* file_ = nullptr;
};

bool Parse(std::string_view text, AudioClip& clip);

}  // namespace gm
