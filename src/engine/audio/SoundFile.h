#pragma once

#include <cstdint>
#include <span>
#include <string>

struct sf_private_tag;

namespace gm {

// An open sound file, read as interleaved samples. One that cannot be read is logged, and has none.
class SoundFile {
public:
    explicit SoundFile(const std::string& path);
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;
    ~SoundFile();

    float Seconds() const { return static_cast<float>(frames_) / static_cast<float>(rate_); }
    size_t SampleCount() const { return frames_ * channels_; }

    // Decodes the next stretch, through the scratch space, into an OpenAL buffer. False at the end of the file.
    bool Fill(unsigned buffer, std::span<int16_t> scratch, bool loop);

private:
    size_t Read(std::span<int16_t> samples);

    sf_private_tag* file_ = nullptr;
    size_t frames_ = 0;
    int channels_ = 1, rate_ = 1;
};

}  // namespace gm
