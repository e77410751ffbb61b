#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/text/Font.h"

namespace gm {

// Breaks a text into lines and places its letters in a box, at the largest size at which they fit.
class TextLayout {
public:
    struct Settings {
        FontName font = FontName::Label;
        float fontSize = 24, minFontSize = 24;
        Rect box;                // a side of length zero sets no limit
        Vec2 align{0.5f, 0.5f};  // from the bottom left (0, 0) to the top right (1, 1)
        float lineSpacing = 1;
        bool wrap = true;

        bool operator==(const Settings&) const = default;
    };

    struct Letter {
        char32_t character = 0;
        Vec2 pen{};                  // on the baseline
        std::optional<Color> color;  // inside a colour tag
    };

    // Allocates only for a text longer than any before it.
    void Set(std::string_view text, const Settings& settings);

    // White space is left out.
    std::span<const Letter> Letters() const { return letters_; }
    float FontSize() const { return fontSize_; }
    Vec2 Size() const { return size_; }
    int LineCount() const { return std::ssize(lines_); }
    // True when even the smallest size does not fit.
    bool Overflows() const { return overflows_; }

private:
    struct Line {
        size_t first = 0, end = 0;
        float left = 0, right = 0;  // in ems along the unbroken text
    };

    void Read(std::string_view text, Font& font);
    bool TryFit(const Settings& settings, float fontSize);
    void Break(Font& font, float maxWidth);
    void Place(const Settings& settings);

    std::vector<Letter> letters_;
    std::vector<Line> lines_;
    float fontSize_ = 0;
    Vec2 size_{};
    bool overflows_ = false;
};

}  // namespace gm
