#pragma once

#include <SDL_surface.h>

#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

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

    static constexpr std::size_t UsualBudgetBytes = 48 << 20;

    // Frees the pages drawn longest ago while it holds more than the budget.
    explicit TextureCache(SDL_Renderer* renderer, std::size_t budgetBytes = UsualBudgetBytes);
    // Waits for the pages being read.
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null when the page cannot be read, or has to wait its turn. Good until the end of the frame. While the page
    // is read at another size in the background, a copy of it at the size already loaded stands in.
    const Texture* Get(const Key& key);
    // Reads the page in the background ahead of its first draw. Whether it is loaded.
    bool Foresee(const Key& key);
    // Reads the page in the background, if pictures are read there, and keeps it as if drawn.
    void Expect(const Key& key);
    // Whether this frame's foresight, or the last one's, left nothing out.
    bool ForesawAll() const { return !foresightWaits_; }
    void EndFrame();
    std::size_t Bytes() const;

private:
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    // A page's pixels as the renderer wants them, read on any thread.
    struct Image {
        Surface pixels{nullptr, SDL_FreeSurface};
        int width = 0, height = 0;
        std::string error;
    };
    struct Entry {
        std::optional<Texture> texture;
        // While the page is being read in the background.
        std::future<Image> reading;
        long lastDrawn = 0;
    };

    struct Job {
        Key key;
        std::promise<Image> image;
    };

    static Image Read(const Key& key);
    void ReadJobs(const std::stop_token& stop);
    static std::size_t BytesOf(const Key& key);
    std::optional<Texture> Load(const Key& key);
    std::optional<Texture> Upload(const Key& key, Image image);
    // Starts reading the page in the background, unless enough are being read already.
    bool StartReading(const Key& key);
    // Whether the entry has its texture, or has failed; takes the pixels over once they have been read, unless
    // enough have been handed to the renderer in this frame already and it is not needed now.
    bool Ready(const Key& key, Entry& entry, bool now = false);
    // The page's entry, kept as if drawn, its reading started or taken over if it is done; null while the readers
    // are busy.
    Entry* ReadAhead(const Key& key);
    const Texture* StandIn(const Key& key);
    void MakeRoom(std::size_t bytes);

    SDL_Renderer* renderer_;
    std::size_t budgetBytes_;
    std::map<Key, Entry> entries_;
    long frame_ = 0;
    float pixelsLoadedThisFrame_ = 0, pixelsUploadedThisFrame_ = 0;
    bool foresightWaits_ = false, foresightWaitsNow_ = false;
    int reading_ = 0;
    // The readers' queue.
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Job> jobs_;
    std::vector<std::jthread> readers_;
};

}  // namespace gm
