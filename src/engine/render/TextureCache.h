#pragma once

#include <map>
#include <optional>

#include "engine/render/Picture.h"
#include "engine/render/Texture.h"

namespace gm {

// Loads atlas pages when they are drawn, and frees those that no longer are.
class TextureCache {
public:
    enum class Tone { Colored, Grey, White };

    // A page as one draw needs it. Filtering breaks up below half size, so small draws use a halved copy.
    struct Key {
        const AtlasPage* page = nullptr;
        Tone tone = Tone::Colored;
        int halvings = 0;

        // NOLINTNEXTLINE(modernize-use-nullptr): a defaulted comparison has no literal zero to replace
        auto operator<=>(const Key&) const = default;
    };

    // The baker's padding allows no more.
    static constexpr int MaxHalvings = 2;

    explicit TextureCache(SDL_Renderer* renderer);

    // Null when the page cannot be read, or has to wait its turn. Good until the end of the frame.
    const Texture* Get(const Key& key);
    // Loads the page ahead of its first draw, when this frame has loaded nothing yet. Whether it is loaded.
    bool Foresee(const Key& key);
    // Whether this frame's foresight, or the last one's, left nothing out.
    bool ForesawAll() const { return !foresightWaits_; }
    void EndFrame();
    std::size_t Bytes() const;

private:
    struct Entry {
        std::optional<Texture> texture;
        long lastDrawn = 0;
    };

    std::optional<Texture> Load(const Key& key);
    void MakeRoom(std::size_t bytes);

    SDL_Renderer* renderer_;
    std::map<Key, Entry> entries_;
    long frame_ = 0;
    float pixelsLoadedThisFrame_ = 0;
    bool foresightWaits_ = false, foresightWaitsNow_ = false;
};

}  // namespace gm
