#include "engine/render/TextureCache.h"

#include <chrono>
#include <functional>
#include <thread>

#include "engine/render/Painter.h"
#include "support/DrawingFixture.h"

namespace gm {
namespace {

using Caching = DrawingFixture;

TextureCache::Key KeyOf(std::string_view picture) { return {Picture::Find(picture).Baked().page}; }

// Whether the draws of a frame come to see their page within about five seconds of frames.
bool ShowsInTime(TextureCache& cache, const std::function<bool()>& drawn) {
    for (int frame = 0; frame < 500; ++frame) {
        const bool shown = drawn();
        cache.EndFrame();
        if (shown) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST_F(Caching, APageReadOverBudgetAsTheScreenChangesIsKeptAndTheRestMakesRoom) {
    Pictures::ReadInBackground(true);
    TextureCache cache(Draw().Renderer(), 1);
    const TextureCache::Key old = KeyOf("test/quarters"), read = KeyOf("map/0");
    ASSERT_TRUE(cache.Get(old));
    cache.EndFrame();
    EXPECT_FALSE(cache.Foresee(read));
    cache.EndFrame();
    // Frame after frame the screen changes, until the page has been read.
    bool loaded = false;
    for (int frame = 0; frame < 500 && !loaded; ++frame) {
        Pictures::UnloadUnused();
        loaded = cache.Foresee(read);
        cache.EndFrame();
        if (!loaded) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(loaded);
    EXPECT_EQ(cache.Bytes(), std::size_t(read.page->size.x * read.page->size.y) * sizeof(Pixel));
}

TEST_F(Caching, APageReadForNobodyBecomesATextureAndGoesAsUnusedOnesDo) {
    Pictures::ReadInBackground(true);
    TextureCache cache(Draw().Renderer(), 1);
    ASSERT_TRUE(cache.Get(KeyOf("test/quarters")));
    cache.EndFrame();
    EXPECT_FALSE(cache.Foresee(KeyOf("map/0")));
    cache.EndFrame();
    // The screen changes once the page has been read, with nothing drawn.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    Pictures::UnloadUnused();
    cache.EndFrame();
    EXPECT_EQ(cache.Bytes(), 0u);
}

TEST_F(Caching, PagesReadAheadReachTheRendererOneLargePageAFrameButADrawDoesNotWaitForItsTurn) {
    Pictures::ReadInBackground(true);
    const TextureCache::Key first = KeyOf("map/0"), second = KeyOf("map/1");
    TextureCache ahead(Draw().Renderer()), drawn(Draw().Renderer());
    for (TextureCache* cache : {&ahead, &drawn}) {
        EXPECT_FALSE(cache->Foresee(first));
        EXPECT_FALSE(cache->Foresee(second));
        cache->EndFrame();
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_NE(ahead.Foresee(first), ahead.Foresee(second));
    ahead.EndFrame();
    EXPECT_TRUE(ahead.Foresee(first) && ahead.Foresee(second));
    EXPECT_TRUE(drawn.Get(first) && drawn.Get(second));
}

// Every page read frees its reader's turn: after more pages than there are readers, a page read ahead still comes, and
// one wanted at a new size still replaces the size that stands in for it.
TEST_F(Caching, TheReadersTakeEveryPageInItsTurnForAsLongAsTheGameRuns) {
    Pictures::ReadInBackground(true);
    TextureCache cache(Draw().Renderer());
    for (const char* picture : {"map/0", "map/1", "map/2", "map/3"})
        EXPECT_TRUE(ShowsInTime(cache, [&] { return cache.Foresee(KeyOf(picture)); })) << picture;

    TextureCache::Key page = KeyOf("test/quarters");
    const Texture* shown = cache.Get(page);
    ASSERT_TRUE(shown);
    const Vec2 fullSize = shown->Size();
    for (page.halvings = 1; page.halvings <= TextureCache::MaxHalvings; ++page.halvings) {
        EXPECT_EQ(cache.Get(page), shown) << page.halvings;
        const Vec2 size = glm::floor(fullSize / float(1 << page.halvings));
        EXPECT_TRUE(ShowsInTime(cache, [&] {
            shown = cache.Get(page);
            return shown && shown->Size() == size;
        })) << page.halvings;
    }
}

}  // namespace
}  // namespace gm
