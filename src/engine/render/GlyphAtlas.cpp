#include "engine/render/GlyphAtlas.h"

#include <algorithm>

#include "engine/render/Painter.h"

namespace gm {
namespace {

constexpr int RasterSizes[] = {16, 23, 32, 45, 64, 90, 128, 180, 256};
// Small letters are kept at up to twice their size, so that filtering can place them between pixels without blur.
constexpr float Oversampling = 1.41f, MaxOversampledSize = 45;
constexpr int PageWidth = 2048;

int PageHeight(float screenHeight) { return screenHeight <= 800 ? 1024 : screenHeight <= 1200 ? 2048 : 4096; }

// The pixels that the letter touches, and a clear one all round for the filter to read.
Rect InkOf(const Font::Bitmap& bitmap) {
    Rect ink{{bitmap.width, bitmap.height}, {0, 0}};
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            if (bitmap.coverage[y * bitmap.width + x])
                ink = {glm::min(ink.min, Vec2(x, y)), glm::max(ink.max, Vec2(x + 1, y + 1))};
    return Rect{glm::min(ink.min, ink.max), ink.max}.Grown({1, 1});
}

}  // namespace

int GlyphAtlas::RasterSize(float pixelsPerEm) {
    const float wanted = std::max(pixelsPerEm, std::min(pixelsPerEm * Oversampling, MaxOversampledSize));
    return *std::lower_bound(std::begin(RasterSizes), std::end(RasterSizes) - 1, wanted);
}

GlyphAtlas::GlyphAtlas(Painter& painter, float screenHeight)
    : painter_(painter), page_(painter.Renderer(), PageWidth, PageHeight(screenHeight)) {}

bool GlyphAtlas::Suits(float screenHeight) const { return page_.Size().y == PageHeight(screenHeight); }

GlyphAtlas::Glyph GlyphAtlas::Get(FontName font, char32_t character, int rasterSize, int outline) {
    const std::uint64_t key = (std::uint64_t(font) << 24 | rasterSize << 12 | outline) << 32 | character;
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
    return glyphs_[key] = Add(Font::Get(font).Rasterize(character, rasterSize, outline), rasterSize);
}

GlyphAtlas::Glyph GlyphAtlas::Add(const Font::Bitmap& bitmap, int rasterSize) {
    const Rect ink = InkOf(bitmap);
    const int left = ink.min.x, top = ink.min.y, width = ink.Size().x, height = ink.Size().y;
    std::vector<Pixel> pixels(static_cast<size_t>(width) * height);
    for (int y = 1; y < height - 1; ++y) {
        for (int x = 1; x < width - 1; ++x) {
            const std::uint8_t coverage = bitmap.coverage[(top + y) * bitmap.width + left + x];
            pixels[y * width + x] = {coverage, coverage, coverage, coverage};
        }
    }
    const Vec2 at = Reserve(ink.Size());
    page_.Write(at.x, at.y, width, height, pixels.data());

    // The quad ends in the middle of the clear pixels: beyond them lie other letters.
    const Vec2 inset{-0.5f, -0.5f}, corner(left - bitmap.originX, bitmap.originY - top - height);
    const Rect area = Rect{corner, corner + ink.Size()}.Grown(inset);
    return {Rect{at, at + ink.Size()}.Grown(inset), {area.min / float(rasterSize), area.max / float(rasterSize)}};
}

Vec2 GlyphAtlas::Reserve(Vec2 size) {
    if (cursor_.x + size.x > PageWidth) {
        cursor_ = {0, cursor_.y + shelfHeight_};
        shelfHeight_ = 0;
    }
    if (cursor_.y + size.y > page_.Size().y) {
        painter_.Flush();  // what is waiting to be drawn still needs the old letters
        glyphs_.clear();
        cursor_ = {};
        shelfHeight_ = 0;
    }
    const Vec2 at = cursor_;
    cursor_.x += size.x;
    shelfHeight_ = std::max(shelfHeight_, size.y);
    return at;
}

}  // namespace gm
