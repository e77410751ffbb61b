/*
 * Measures and draws letters through SDL_ttf. Two faces are opened over the same bytes: one stays
 * at the measuring size, while the other is resized for each bitmap, so drawing never disturbs a
 * measurement. Advances and kernings are differences between cached widths of short texts. Bitmaps
 * are not cached here; each call renders anew.
 */
#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/text/Utf8.h"

namespace gm {
namespace {

// The library measures in whole pixels, which at this size are as fine as the fonts' own units.
constexpr int MeasuringSize = 2048;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

TTF_Font* OpenFace(const std::string& file) {
    if (!TTF_WasInit()) TTF_Init();
    // The library takes over the stream and closes it, but not the bytes behind it: the string
    // must outlive the face and stay unchanged.
    TTF_Font* face = TTF_OpenFontRW(SDL_RWFromConstMem(file.data(), std::ssize(file)), true, MeasuringSize);
    if (face) TTF_SetFontHinting(face, TTF_HINTING_NONE);
    return face;
}

Surface Render(TTF_Font* face, char32_t character, int outline) {
    // The outline is a setting of the face and would last beyond this call, so it goes back to 0
    // before anything else uses the face.
    TTF_SetFontOutline(face, outline);
    Surface image(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}), SDL_FreeSurface);
    TTF_SetFontOutline(face, 0);
    return image;
}

void Overlay(Font::Bitmap& bitmap, const SDL_Surface& image, int inset) {
    for (int y = 0; y < std::min(image.h, bitmap.height - inset); ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(image.pixels) + std::ptrdiff_t{y} * image.pitch);
        for (int x = 0; x < std::min(image.w, bitmap.width - inset); ++x) {
            std::uint8_t& coverage = bitmap.coverage[(y + inset) * bitmap.width + x + inset];
            // Blended images are ARGB, so the top byte is the alpha. Taking the greater value lets
            // body and outline overlap in either order, where a sum could wrap past 255.
            coverage = std::max<std::uint8_t>(coverage, row[x] >> 24);
        }
    }
}

}  // namespace

Font::Font(const std::string& path)
    : file_(Assets::Read(path).value_or("")),
      measuring_(OpenFace(file_), TTF_CloseFont),
      drawing_(OpenFace(file_), TTF_CloseFont) {
    // The font stays usable without a face: every width is 0, Has is false and Rasterize gives an
    // empty bitmap.
    if (!measuring_) Log::Error("{}: missing, or not a font", path);
    // Counters show ever new pairs of digits, and measuring those mid-fight would allocate.
    for (char32_t left : std::u32string_view(U"0123456789/"))
        for (char32_t right : std::u32string_view(U"0123456789/")) Kerning(left, right);
}

Font& Font::Get(FontName name) {
    // The order must match FontName, whose value is the index. The first call opens all three
    // fonts, and each is built in place, so the bytes its faces read never move.
    static Font fonts[] = {Font("fonts/title.ttf"), Font("fonts/label.ttf"), Font("fonts/body.ttf")};
    return fonts[static_cast<int>(name)];
}

bool Font::Has(char32_t character) const { return measuring_ && TTF_GlyphIsProvided32(measuring_.get(), character); }

// The bars cancel out. If "||" is 1000 pixels wide and "|V|" 2400, V advances by 1400 / 2048,
// about 0.68 em.
float Font::Advance(char32_t character) { return Width(character, 0) - Width(0, 0); }

// What the pair's width differs by from the two letters set apart: with "|A|" at 2400, V advancing
// by 1400 and "|AV|" at 3700, the kerning is -100 / 2048, about -0.05 em.
float Font::Kerning(char32_t left, char32_t right) { return Width(left, right) - Width(left, 0) - Advance(right); }

// The library kerns only whole texts, and counts a slanted last letter's overhang: so measure between two bars.
float Font::Width(char32_t first, char32_t second) {
    // Both characters share one 64-bit key, the first in the upper half. A 0 stands for no letter
    // and is left out of the measured text.
    const auto [known, isNew] = widths_.try_emplace(std::uint64_t(first) << 32 | second, 0.f);
    if (isNew && measuring_) {
        std::string text = "|";
        for (char32_t character : {first, second, U'|'})
            if (character) Utf8::Append(text, character);
        int width = 0;
        TTF_SizeUTF8(measuring_.get(), text.c_str(), &width, nullptr);
        known->second = float(width) / MeasuringSize;
    }
    return known->second;
}

Font::Bitmap Font::Rasterize(char32_t character, int pixelsPerEm, int outline) {
    TTF_Font* face = drawing_.get();
    if (!face) return {};
    TTF_SetFontSize(face, pixelsPerEm);
    int left = 0, top = 0;
    // Only the left and top edges are needed, to place the pen. A letter reaching 3 pixels left of
    // the pen, with an outline of 2, gets originX 5.
    TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, &top, nullptr);
    const int ascent = TTF_FontAscent(face);
    const Surface body = Render(face, character, 0);
    if (!body) return {};
    // The image grows to hold what sticks out of the line, such as stacked accents.
    Bitmap bitmap{body->w + 2 * outline, body->h + 2 * outline, std::max(-left, 0) + outline,
                  std::max(top, ascent) + outline};
    bitmap.coverage.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
    // The body lies inset by the outline's width, so that the outline's image, which is larger on
    // each side, can start at the corner.
    Overlay(bitmap, *body, outline);
    if (const Surface ring = outline ? Render(face, character, outline) : Surface(nullptr, SDL_FreeSurface))
        Overlay(bitmap, *ring, 0);
    return bitmap;
}

}  // namespace gm
