/*
 * Turns a text into placed letters. Read sets them on one line in ems, which holds for any font
 * size, so each size tried by TryFit only has to break the lines and measure them again. Place
 * then turns the ems into positions in the box. Lines refer to letters by index, so the spaces
 * must stay in letters_ until the very end.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/text/ColorTag.h"
#include "engine/text/Utf8.h"

namespace gm {
namespace {

constexpr float LineHeight = 1.2f;
constexpr float ShrinkStep = 0.96f;
// A box made to a text's own size must hold it in spite of rounding.
constexpr float Slack = 0.01f;
constexpr size_t UsualLetters = 12;

bool IsSpace(char32_t character) { return character == U' ' || character == U'\n'; }

// A side of 0 or less sets no limit.
float Limit(float side) { return side > 0 ? side + Slack : std::numeric_limits<float>::max(); }

// The colours of the tags that are open.
class OpenTags {
public:
    // Slot 0 stays empty and stands for no open tag, so a stray closing tag changes nothing. With
    // four tags open, another one replaces the innermost colour instead of going deeper.
    void Apply(const ColorTag& tag) {
        if (!tag.color)
            depth_ -= depth_ > 0;
        else
            colors_[depth_ += depth_ + 1 < colors_.size()] = tag.color;
    }
    std::optional<Color> Innermost() const { return colors_[depth_]; }

private:
    std::array<std::optional<Color>, 5> colors_;
    size_t depth_ = 0;
};

}  // namespace

void TextLayout::Set(std::string_view text, const Settings& settings) {
    Read(text, Font::Get(settings.font));
    const float smallest = std::max(settings.minFontSize, 1.f);
    overflows_ = !TryFit(settings, settings.fontSize);
    // Starting at 40 with a minimum of 38, the sizes tried are 40, 38.4 and 38. If the last is
    // still too large, the text is placed at it all the same and overflows_ stays true.
    while (overflows_ && fontSize_ > smallest)
        overflows_ = !TryFit(settings, std::max(fontSize_ * ShrinkStep, smallest));
    Place(settings);
}

// Sets the letters on one endless line, in ems.
void TextLayout::Read(std::string_view text, Font& font) {
    letters_.clear();
    letters_.reserve(std::max(text.size(), UsualLetters));
    OpenTags tags;
    float pen = 0;
    while (!text.empty()) {
        if (const auto tag = ColorTag::Take(text)) {
            tags.Apply(*tag);
            continue;
        }
        const char32_t character = Utf8::Take(text);
        // The start of the text counts as a space, so the first letter is not kerned.
        const char32_t previous = letters_.empty() ? U' ' : letters_.back().character;
        if (!IsSpace(previous) && !IsSpace(character)) pen += font.Kerning(previous, character);
        letters_.push_back({character, {pen, 0}, tags.Innermost()});
        // A line break takes no width, so its pen is also that of the letter after it, where Break
        // starts the new line.
        if (character != U'\n') pen += font.Advance(character);
    }
}

bool TextLayout::TryFit(const Settings& settings, float fontSize) {
    const Vec2 limit{Limit(settings.box.Size().x), Limit(settings.box.Size().y)};
    // The width is turned into ems: a box 200 wide holds about 5 ems at size 40 but 10 at size 20,
    // so shrinking can also lessen the number of lines.
    Break(Font::Get(settings.font), settings.wrap ? limit.x / fontSize : Limit(0));
    float widest = 0;
    for (const Line& line : lines_) widest = std::max(widest, line.right - line.left);
    fontSize_ = fontSize;
    // The first line is 1 em high and each further one adds the line spacing: three lines at size
    // 20 and spacing 1 make 20 * (1 + 2 * 1.2) = 68.
    size_ = fontSize * Vec2(widest, 1 + (LineCount() - 1) * LineHeight * settings.lineSpacing);
    return size_.x <= limit.x && size_.y <= limit.y;
}

// Lines break between words only: a word that is too long makes the text shrink.
void TextLayout::Break(Font& font, float maxWidth) {
    // There is always one line, so even an empty text is 1 em high.
    lines_.assign(1, Line{});
    const auto startLine = [&](size_t first, float left) { lines_.push_back({first, first, left, left}); };
    for (size_t i = 0; i < letters_.size();) {
        const size_t first = i++;
        if (letters_[first].character == U'\n') startLine(i, letters_[first].pen.x);
        // Spaces never extend a line, so those at its end do not count towards its width.
        if (IsSpace(letters_[first].character)) continue;
        while (i < letters_.size() && !IsSpace(letters_[i].character)) ++i;
        const float right = letters_[i - 1].pen.x + font.Advance(letters_[i - 1].character);
        // A line without a word takes the next one however wide it is; otherwise a word that is
        // too long would leave an empty line before it.
        if (lines_.back().end > lines_.back().first && right - lines_.back().left > maxWidth)
            startLine(first, letters_[first].pen.x);
        lines_.back().end = i;
        lines_.back().right = right;
    }
}

// Capitals are centred in their line, so accents and descenders never move the baseline.
void TextLayout::Place(const Settings& settings) {
    const Vec2 anchor = settings.box.min + settings.box.Size() * settings.align;
    // From the top of the text, half an em leads to the middle of the first line and half a
    // capital's height on to its baseline: 0.8555 em in all. Here y grows upwards, so later lines
    // subtract.
    float baseline = anchor.y + size_.y * (1 - settings.align.y) - fontSize_ * (1 + Font::CapHeight) / 2;
    for (const Line& line : lines_) {
        // The same share of the line and of the box meet at the anchor: at 0.5 the line's middle
        // falls on the box's middle.
        const float anchorInEms = Lerp(line.left, line.right, settings.align.x);
        for (size_t i = line.first; i < line.end; ++i)
            letters_[i].pen = {anchor.x + (letters_[i].pen.x - anchorInEms) * fontSize_, baseline};
        baseline -= fontSize_ * LineHeight * settings.lineSpacing;
    }
    // This has to come last: it shifts the letters, and the indexes in lines_ no longer match them
    // afterwards.
    std::erase_if(letters_, [](const Letter& letter) { return IsSpace(letter.character); });
}

}  // namespace gm
