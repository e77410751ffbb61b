#include "engine/render/TextureCache.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/Assets.h"
#include "engine/base/Log.h"

namespace gm {
namespace {

// Pages read in the background at once. More would only take processors from the drawing.
constexpr int MaxReading = 2;
constexpr int MappedBytes = 1 << 20;
constexpr long MaxIdleFrames = 60L * 60, RecentFrames = 60;
// About 20 ms of decoding. A larger page gets a frame to itself.
constexpr float GradualPixelsPerFrame = 1.2e6f;
// About 6 ms of handing pixels to the renderer: pages read in the background that are not needed at once wait for
// the next frame rather than pile up in one. A larger page gets a frame to itself.
constexpr float UploadPixelsPerFrame = 1.2e6f;

bool unloadAsked = false, gradual = false, background = true;
// Whether a draw of this frame, or of the last one, had to leave a page out.
bool leftOutNow = false, leftOutLastFrame = false;

// Rewrites the bytes of a straight RGBA image as pixels.
void Premultiply(std::span<Pixel> pixels) {
    for (Pixel& pixel : pixels) {
        const auto [r, g, b, a] = pixel;
        const auto scaled = [alpha = a](int channel) { return std::uint8_t((channel * alpha + 127) / 255); };
        pixel = {scaled(b), scaled(g), scaled(r), a};
    }
}

void Halve(std::span<Pixel> pixels, int& width, int& height) {
    const int stride = std::exchange(width, width / 2);
    height /= 2;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Pixel *upper = &pixels[2 * static_cast<size_t>(y * stride + x)], *lower = upper + stride;
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                return std::uint8_t(
                    (upper[0].*channel + upper[1].*channel + lower[0].*channel + lower[1].*channel + 2) / 4);
            };
            pixels[y * width + x] = {mean(&Pixel::b), mean(&Pixel::g), mean(&Pixel::r), mean(&Pixel::a)};
        }
    }
}

void Retone(std::span<Pixel> pixels, TextureCache::Tone tone) {
    if (tone == TextureCache::Tone::Colored) return;
    for (Pixel& pixel : pixels) {
        const std::uint8_t luma = (77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8;
        pixel.r = pixel.g = pixel.b = tone == TextureCache::Tone::Grey ? luma : pixel.a;
    }
}

}  // namespace

void Pictures::UnloadUnused() { unloadAsked = true; }

void Pictures::LoadGradually(bool on) { gradual = on; }

bool Pictures::AreWaiting() { return leftOutLastFrame; }

void Pictures::ReadInBackground(bool on) { background = on; }

// Pages and their decoded images are many megabytes each. The allocator would start keeping blocks that large in the
// heap once the first of them is freed, where what comes and goes around them pins them; kept apart in mappings of
// their own, they go back to the system as soon as they are freed.
TextureCache::TextureCache(SDL_Renderer* renderer, std::size_t budgetBytes)
    : renderer_(renderer), budgetBytes_(budgetBytes) {
    mallopt(M_MMAP_THRESHOLD, MappedBytes);
    // Once, here, rather than on whichever reader first needs them: the image library, and the pixel format that the
    // renderer's library makes for a page once and shares from then on.
    IMG_Init(IMG_INIT_PNG);
    static const SDL_PixelFormat* const pageFormat = SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32);
    (void)pageFormat;
    for (int i = 0; i < MaxReading; ++i) readers_.emplace_back([this](const std::stop_token& stop) { ReadJobs(stop); });
}

// The readers are asked to stop and joined as they go, before anything that they use.
TextureCache::~TextureCache() { readers_.clear(); }

// What is still queued at the end is dropped; a page being read is finished.
void TextureCache::ReadJobs(const std::stop_token& stop) {
    for (;;) {
        std::unique_lock lock(mutex_);
        if (!wake_.wait(lock, stop, [this] { return !jobs_.empty(); })) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job.image.set_value(Read(job.key));
    }
}

const Texture* TextureCache::Get(const Key& key) {
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        if (const Texture* standIn = background ? StandIn(key) : nullptr) {
            StartReading(key);
            return standIn;
        }
        const float total = pixelsLoadedThisFrame_ + key.page->size.x * key.page->size.y;
        if (gradual && pixelsLoadedThisFrame_ > 0 && total > GradualPixelsPerFrame) {
            leftOutNow = true;
            return nullptr;
        }
        pixelsLoadedThisFrame_ = total;
        found = entries_.emplace(key, Entry{Load(key)}).first;
    }
    Entry& entry = found->second;
    entry.lastDrawn = frame_;
    if (!Ready(key, entry)) {
        if (const Texture* standIn = background ? StandIn(key) : nullptr) return standIn;
        // Not to be left out: waiting costs no more than loading it now would.
        entry.reading.wait();
        Ready(key, entry, true);
    }
    return entry.texture ? &*entry.texture : nullptr;
}

bool TextureCache::Foresee(const Key& key) {
    if (!background) {
        if (pixelsLoadedThisFrame_ > 0 && !entries_.contains(key)) {
            foresightWaits_ = foresightWaitsNow_ = true;
            return false;
        }
        return Get(key) != nullptr;
    }
    const Entry* entry = ReadAhead(key);
    // A page that cannot be read is not waited for.
    if (!entry || entry->reading.valid()) foresightWaits_ = foresightWaitsNow_ = true;
    return entry && entry->texture;
}

void TextureCache::Expect(const Key& key) {
    if (background) ReadAhead(key);
}

TextureCache::Entry* TextureCache::ReadAhead(const Key& key) {
    auto found = entries_.find(key);
    if (found == entries_.end() && StartReading(key)) found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    found->second.lastDrawn = frame_;
    Ready(key, found->second);
    return &found->second;
}

void TextureCache::EndFrame() {
    // Pages read for nobody in the end still become textures, which then go as unused ones do.
    if (reading_ > 0) {
        std::vector<Key> read;
        for (auto& [key, entry] : entries_)
            if (entry.reading.valid() && entry.reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
                read.push_back(key);
        for (const Key& key : read) Ready(key, entries_.at(key));
    }
    const long oldestKept = std::exchange(unloadAsked, false) ? frame_ : frame_ - MaxIdleFrames;
    // Pages are large and come and go with the screens: what they leave free in the heap goes back to the system,
    // or the game would keep the most it ever held.
    const auto unused = [&](const auto& item) {
        return !item.second.reading.valid() && item.second.lastDrawn < oldestKept;
    };
    if (std::erase_if(entries_, unused) > 0) malloc_trim(0);
    pixelsLoadedThisFrame_ = pixelsUploadedThisFrame_ = 0;
    leftOutLastFrame = std::exchange(leftOutNow, false);
    foresightWaits_ = std::exchange(foresightWaitsNow_, false);
    ++frame_;
}

std::size_t TextureCache::Bytes() const {
    std::size_t bytes = 0;
    for (const auto& [key, entry] : entries_) bytes += entry.texture ? entry.texture->Bytes() : 0;
    return bytes;
}

TextureCache::Image TextureCache::Read(const Key& key) {
    Surface image(IMG_Load(Assets::FullPath(key.page->file).c_str()), SDL_FreeSurface);
    if (!image || image->format->format != SDL_PIXELFORMAT_RGBA32)
        return {.error = image ? "not an RGBA image" : IMG_GetError()};
    int width = image->w, height = image->h;
    const std::span pixels(static_cast<Pixel*>(image->pixels), static_cast<size_t>(width) * height);
    Premultiply(pixels);
    for (int i = 0; i < key.halvings; ++i) Halve(pixels, width, height);
    Retone(pixels.first(static_cast<size_t>(width) * height), key.tone);
    return {std::move(image), width, height};
}

std::size_t TextureCache::BytesOf(const Key& key) {
    return std::size_t(key.page->size.x * key.page->size.y) * sizeof(Pixel) >> 2 * key.halvings;
}

// Room is made first, so that what leaves is gone before the new pixels come.
std::optional<Texture> TextureCache::Load(const Key& key) {
    MakeRoom(BytesOf(key));
    return Upload(key, Read(key));
}

std::optional<Texture> TextureCache::Upload(const Key& key, Image image) {
    if (!image.pixels) {
        Log::Error("{}: {}", key.page->file, image.error);
        return std::nullopt;
    }
    pixelsUploadedThisFrame_ += static_cast<float>(image.width) * static_cast<float>(image.height);
    Texture texture(renderer_, image.width, image.height);
    texture.Write(0, 0, image.width, image.height, static_cast<const Pixel*>(image.pixels->pixels));
    return texture;
}

bool TextureCache::StartReading(const Key& key) {
    if (reading_ >= MaxReading) return false;
    ++reading_;
    Job job{key, {}};
    entries_.emplace(key, Entry{.reading = job.image.get_future(), .lastDrawn = frame_});
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
    return true;
}

bool TextureCache::Ready(const Key& key, Entry& entry, bool now) {
    if (!entry.reading.valid()) return true;
    if (entry.reading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    const float total = pixelsUploadedThisFrame_ + static_cast<float>(BytesOf(key) / sizeof(Pixel));
    if (!now && pixelsUploadedThisFrame_ > 0 && total > UploadPixelsPerFrame) return false;
    // While it is still being read, the entry itself cannot be what makes room.
    MakeRoom(BytesOf(key));
    --reading_;
    entry.texture = Upload(key, entry.reading.get());
    return true;
}

const Texture* TextureCache::StandIn(const Key& key) {
    // The nearest size, and of two as near the sharper.
    Entry* best = nullptr;
    int distance = MaxHalvings + 1;
    for (int halvings = 0; halvings <= MaxHalvings; ++halvings) {
        const auto found = entries_.find({key.page, key.tone, halvings});
        if (halvings == key.halvings || found == entries_.end() || !found->second.texture) continue;
        if (std::abs(halvings - key.halvings) < distance) {
            best = &found->second;
            distance = std::abs(halvings - key.halvings);
        }
    }
    if (!best) return nullptr;
    best->lastDrawn = frame_;
    return &*best->texture;
}

// What was drawn a moment ago stays even over budget, as the screen would only load it again, a blinking light say;
// unless the screen has changed since, when what this frame draws is all that is sure to be needed.
void TextureCache::MakeRoom(std::size_t bytes) {
    const long keptFrom = unloadAsked ? frame_ : frame_ - RecentFrames;
    // A page being read stays until it has been read, and then becomes a texture that counts.
    const auto lastUse = [](const auto& item) {
        return item.second.reading.valid() ? std::numeric_limits<long>::max() : item.second.lastDrawn;
    };
    while (!entries_.empty() && Bytes() + bytes > budgetBytes_) {
        const auto oldest = std::ranges::min_element(entries_, {}, lastUse);
        if (lastUse(*oldest) >= keptFrom) return;
        entries_.erase(oldest);
        // The renderer lets go of a texture's memory only once the draws queued since have gone out.
        SDL_RenderFlush(renderer_);
    }
}

}  // namespace gm
