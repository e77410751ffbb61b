/*
 * Decodes a sound file through libsndfile into 16-bit samples and loads them into OpenAL buffers.
 * After a failed open there are no frames and the rate stays 1, so length and sample count are
 * both zero.
 */
#include "engine/audio/SoundFile.h"

#include <al.h>
#include <sndfile.h>

#include "engine/base/Log.h"

namespace gm {

SoundFile::SoundFile(const std::string& path) {
    SF_INFO info{};
    file_ = sf_open(path.c_str(), SFM_READ, &info);
    if (!file_) {
        Log::Error("{}: {}", path, sf_strerror(nullptr));
        return;
    }
    frames_ = info.frames;
    channels_ = info.channels;
    rate_ = info.samplerate;
}

SoundFile::~SoundFile() {
    if (file_) sf_close(file_);
}

bool SoundFile::Fill(unsigned buffer, std::span<int16_t> scratch, bool loop) {
    size_t count = Read(scratch);
    // A loop fills the rest of the buffer from the beginning, leaving no gap: with 3000 samples
    // left for a scratch of 8192, the other 5192 come from the start.
    if (loop && count < scratch.size() && sf_seek(file_, 0, SEEK_SET) == 0) count += Read(scratch.subspan(count));
    if (count == 0) return false;
    alBufferData(buffer, channels_ == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, scratch.data(),
                 static_cast<ALsizei>(count * sizeof(int16_t)), rate_);
    return true;
}

size_t SoundFile::Read(std::span<int16_t> samples) {
    return file_ ? sf_read_short(file_, samples.data(), std::ssize(samples)) : 0;
}

}  // namespace gm
