/*
 * Draws laid-out text as up to three passes over the same letters, shadow, outline and then face,
 * with glyphs taken from the painter's atlas. Glyph areas are in ems and are scaled by the font
 * size.
 */
#include "engine/render/DrawText.h"

#include <algorithm>

#include "engine/render/GlyphAtlas.h"
#include "engine/render/Painter.h"

namespace gm {
namespace {

constexpr float MaxOutline = 0.5f;

Color Shade(const TextLook& look, const TextLayout::Letter& letter, float emsAboveBaseline) {
    if (letter.color) return *letter.color;
    // The blend is 0 at the baseline, giving bottomColor, and 1 at cap height. Alpha is forced to
    // 1 because color.a is already part of the opacity.
    return look.bottomColor ? Lerp(*look.bottomColor, look.color.WithAlpha(1), emsAboveBaseline / Font::CapHeight)
                            : look.color.WithAlpha(1);
}

}  // namespace

void DrawText(Painter& painter, const Affine& toScreen, const TextLayout& layout, const TextLook& look) {
    const float size = layout.FontSize(), opacity = look.opacity * look.color.a;
    const float pixelsPerEm = size * std::max(glm::length(toScreen.x), glm::length(toScreen.y));
    if (pixelsPerEm < 1 || opacity <= 0) return;
    GlyphAtlas& atlas = painter.Glyphs();
    const int rasterSize = GlyphAtlas::RasterSize(pixelsPerEm);

    const auto drawLayer = [&](int outline, float drop, float alpha, auto colorAt) {
        for (const TextLayout::Letter& letter : layout.Letters()) {
            // Each glyph is drawn as soon as it is fetched: a later Get may find the page full,
            // flush the painter and reuse the space.
            const auto [pixels, area] = atlas.Get(look.font, letter.character, rasterSize, outline);
            const Vec2 pen = letter.pen - Vec2(0, drop * size);
            const Color fade{1, 1, 1, alpha};
            painter.Draw(atlas.Page(), pixels, toScreen, {pen + area.min * size, pen + area.max * size},
                         colorAt(letter, area.max.y) * fade, colorAt(letter, area.min.y) * fade);
        }
    };
    const auto ink = [&](const TextLayout::Letter&, float) { return look.outlineColor; };
    // Converts ems to whole raster pixels: 0.1 at raster size 64 is 6.4, so 6. The minimum of 1
    // keeps a thin outline from rounding away.
    const int outline =
        look.outline > 0 ? std::max(1.f, std::round(std::min(look.outline, MaxOutline) * rasterSize)) : 0;
    // The dark layers show through a fading letter and would muddy it, so they fade sooner.
    const float inkOpacity = opacity * opacity;
    if (look.shadow > 0) drawLayer(outline, look.shadow, inkOpacity, ink);
    if (outline > 0) drawLayer(outline, 0, inkOpacity, ink);
    drawLayer(0, 0, opacity,
              [&](const TextLayout::Letter& letter, float height) { return Shade(look, letter, height); });
}

}  // namespace gm
