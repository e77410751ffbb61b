#include "engine/render/TextureCache.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <span>
#include <utility>

#include "engine/base/Assets.h"
#include "engine/base/Log.h"

namespace gm {
namespace {

constexpr std::size_t BudgetBytes = 48 << 20;
constexpr int MappedBytes = 1 << 20;
constexpr long MaxIdleFrames = 60L * 60;
// About 20 ms of decoding. A larger page gets a frame to itself.
constexpr float GradualPixelsPerFrame = 1.2e6f;

bool unloadAsked = false, gradual = false;
// Whether a draw of this frame, or of the last one, had to leave a page out.
bool leftOutNow = false, leftOutLastFrame = false;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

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

// Pages and their decoded images are many megabytes each. The allocator would start keeping blocks that large in the
// heap once the first of them is freed, where what comes and goes around them pins them; kept apart in mappings of
// their own, they go back to the system as soon as they are freed.
TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) { mallopt(M_MMAP_THRESHOLD, MappedBytes); }

const Texture* TextureCache::Get(const Key& key) {
    auto found = entries_.find(key);
    if (found == entries_.end()) {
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
    return entry.texture ? &*entry.texture : nullptr;
}

bool TextureCache::Foresee(const Key& key) {
    if (pixelsLoadedThisFrame_ > 0 && !entries_.contains(key)) {
        foresightWaits_ = foresightWaitsNow_ = true;
        return false;
    }
    return Get(key) != nullptr;
}

void TextureCache::EndFrame() {
    const long oldestKept = std::exchange(unloadAsked, false) ? frame_ : frame_ - MaxIdleFrames;
    // Pages are large and come and go with the screens: what they leave free in the heap goes back to the system,
    // or the game would keep the most it ever held.
    if (std::erase_if(entries_, [&](const auto& item) { return item.second.lastDrawn < oldestKept; }) > 0)
        malloc_trim(0);
    pixelsLoadedThisFrame_ = 0;
    leftOutLastFrame = std::exchange(leftOutNow, false);
    foresightWaits_ = std::exchange(foresightWaitsNow_, false);
    ++frame_;
}

std::size_t TextureCache::Bytes() const {
    std::size_t bytes = 0;
    for (const auto& [key, entry] : entries_) bytes += entry.texture ? entry.texture->Bytes() : 0;
    return bytes;
}

std::optional<Texture> TextureCache::Load(const Key& key) {
    MakeRoom(std::size_t(key.page->size.x * key.page->size.y) * sizeof(Pixel) >> 2 * key.halvings);
    const Surface image(IMG_Load(Assets::FullPath(key.page->file).c_str()), SDL_FreeSurface);
    if (!image || image->format->format != SDL_PIXELFORMAT_RGBA32) {
        Log::Error("{}: {}", key.page->file, image ? "not an RGBA image" : IMG_GetError());
        return std::nullopt;
    }
    int width = image->w, height = image->h;
    const std::span pixels(static_cast<Pixel*>(image->pixels), static_cast<size_t>(width) * height);
    Premultiply(pixels);
    for (int i = 0; i < key.halvings; ++i) Halve(pixels, width, height);
    Retone(pixels.first(static_cast<size_t>(width) * height), key.tone);
    Texture texture(renderer_, width, height);
    texture.Write(0, 0, width, height, pixels.data());
    return texture;
}

// What the last frame drew stays even over budget: this one would only load it again.
void TextureCache::MakeRoom(std::size_t bytes) {
    while (!entries_.empty() && Bytes() + bytes > BudgetBytes) {
        const auto oldest =
            std::ranges::min_element(entries_, {}, [](const auto& item) { return item.second.lastDrawn; });
        if (oldest->second.lastDrawn >= frame_ - 1) return;
        entries_.erase(oldest);
    }
}

}  // namespace gm
