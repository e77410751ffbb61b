#pragma once

#include <optional>
#include <string>

#include "engine/render/Drawable.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/LocalizeMono.h"

namespace gm {

// Outlined lettering that wraps, and shrinks to fit its node's rectangle. Along a side that the template gives no
// length, the rectangle follows the text instead. A text that comes from a key follows the language.
class Text : public Drawable {
public:
    enum class Align { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

    FontName font = FontName::Label;
    float fontSize = 24;
    Color color{};
    // Shades the letters from `color` at the top down to this.
    std::optional<Color> gradient;
    // In canvas units at the full font size. Unless they are given, both suit the font and its size.
    std::optional<float> outline, shadow;
    Color outlineColor = Color::Hex(0x150d2e);
    Align align = Align::Center;

    void Describe(Fields& f) override;

    // May hold <color=#rrggbb>...</color> tags. Setting the same text again costs nothing.
    void SetText(std::string_view text);
    void SetNumber(long long number);
    // Keeps the template's rule for letter case, unless one is given.
    void SetKey(std::string_view key);
    void SetKey(std::string_view key, LocalizeMono::TypeText typeText);
    void SetColor(Color value) { color = value; }

    const std::string& GetText() const { return text_; }
    std::string PlainText() const;
    // The room that the letters take.
    Vec2 TextSize() { return Layout().Size(); }
    // True when the text does not fit even at its smallest size.
    bool Overflows() { return Layout().Overflows(); }
    // Where the capitals and their outline lie, in the node's units: what another text or a picture must keep clear
    // of. Accents and descenders may reach past it.
    Rect LettersRect();

    void Draw(Painter& painter, const Affine& toScreen, float opacity) override;

private:
    friend struct LocalizeMono;

    void Created() override;
    void Show(std::string_view text);
    void FitNode();
    Vec2 AlignShare() const;
    float OutlineEms() const;
    const TextLayout& Layout();

    std::string text_;
    LocalizeMono localized_{this};
    std::optional<float> minFontSize_;
    float lineSpacing_ = 1;
    bool wrap_ = true;
    bool followsText_[2] = {};
    TextLayout layout_;
    std::optional<TextLayout::Settings> laidOutWith_;
};

}  // namespace gm
