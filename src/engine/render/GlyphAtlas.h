#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace gm {

class Painter;

// One texture that holds the letters in use, each drawn into it when first needed. When it is full it starts over.
class GlyphAtlas {
public:
    struct Glyph {
        Rect pixels;  // in the texture, y down
        Rect area;    // in ems from the pen, y up
    };

    // Letters are kept at a few sizes only, which lets texts share them and grow and shrink without filling the
    // atlas. This is the one that looks crisp at a size on screen.
    static int RasterSize(float pixelsPerEm);

    GlyphAtlas(Painter& painter, float screenHeight);

    Glyph Get(FontName font, char32_t character, int rasterSize, int outline);
    const Texture& Page() const { return page_; }
    bool Suits(float screenHeight) const;

private:
    Glyph Add(const Font::Bitmap& bitmap, int rasterSize);
    Vec2 Reserve(Vec2 size);

    Painter& painter_;
    Texture page_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    Vec2 cursor_{};
    float shelfHeight_ = 0;
};

}  // namespace gm
