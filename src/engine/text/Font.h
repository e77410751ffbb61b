#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace gm {

enum class FontName { Title, Label, Body };

// One of the game's typefaces. Its measures are in ems, so a layout is the same on every screen.
class Font {
public:
    // How much of each pixel a letter covers, in rows from the top. The pen stands at (originX, originY).
    struct Bitmap {
        int width = 0, height = 0, originX = 0, originY = 0;
        std::vector<std::uint8_t> coverage;
    };

    static constexpr float CapHeight = 0.711f;

    static Font& Get(FontName name);

    bool Has(char32_t character) const;
    float Advance(char32_t character);
    float Kerning(char32_t left, char32_t right);
    // The letter at so many pixels to the em, grown all round by an outline of so many pixels.
    Bitmap Rasterize(char32_t character, int pixelsPerEm, int outline);

private:
    using Face = std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)>;

    explicit Font(const std::string& path);

    float Width(char32_t first, char32_t second);

    std::string file_;  // the faces read from it for as long as they live
    Face measuring_, drawing_;
    std::unordered_map<std::uint64_t, float> widths_;
};

}  // namespace gm
