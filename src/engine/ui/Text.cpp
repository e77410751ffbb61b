/*
 * Takes a string, plain or by localization key, lays it out within the node's rectangle and paints
 * it around the point it is aligned to. A changed string drops the settings of the last layout and
 * refits the node. Measuring and drawing both go through one cached layout, which is made again
 * when its settings differ from those last used, so the public fields can be changed at will
 * without telling the text.
 */
#include "engine/ui/Text.h"

#include <charconv>

#include "engine/data/Fields.h"
#include "engine/render/DrawText.h"
#include "engine/render/Painter.h"
#include "engine/text/ColorTag.h"
#include "engine/text/Localization.h"

namespace gm {
namespace {

// As shares of the font size.
constexpr float UsualMinSize = 0.55f, UsualOutline = 0.085f, UsualShadow = 0.07f;
// Small lettering needs more outline to stand out, and a shadow would clog it.
constexpr float ThinnestOutline = 1.8f, ThickestOutline = 0.12f, SmallestShadowedSize = 18;

}  // namespace

void Text::Describe(Fields& f) {
    f("text", text_);
    f("key", localized_.key);
    f("case", localized_.typeText);
    f("isNewLine", localized_.isNewLine);
    f("font", font);
    f("fontSize", fontSize);
    f("minFontSize", minFontSize_);
    f("color", color);
    f("gradient", gradient);
    f("outline", outline);
    f("outlineColor", outlineColor);
    f("shadow", shadow);
    f("align", align);
    f("wrap", wrap_);
    f("lineSpacing", lineSpacing_);
    // An unknown key is shown as the text itself. Emptying the key also keeps Created from looking
    // it up.
    if (!localized_.key.empty() && !Localization::Has(localized_.key)) {
        f.Fail("there is no text \"" + localized_.key + '"');
        text_ = std::exchange(localized_.key, "");
    }
    for (const int axis : {0, 1}) {
        // A side follows the text only if its anchors coincide too, since with anchors apart a
        // size of zero means as long as the parent allows.
        followsText_[axis] = node->size[axis] == 0 && node->anchorMin[axis] == node->anchorMax[axis];
        // With the pivot at the aligned edge, the node grows away from that edge as its text gets
        // longer.
        if (followsText_[axis] && !f.Has("pivot")) node->pivot[axis] = AlignShare()[axis];
    }
}

void Text::Created() {
    // The key is taken out first because SetKey returns early for a key that it already holds, and
    // nothing would be shown.
    if (!localized_.key.empty()) SetKey(std::exchange(localized_.key, ""));
    // Show fits the node only when the text changes, so a text straight from the template still
    // needs this.
    FitNode();
}

void Text::SetText(std::string_view text) {
    // Without a key, a later change of language leaves this text alone.
    localized_.key.clear();
    Show(text);
}

void Text::SetNumber(long long number) {
    // The longest number, with its sign, takes 20 characters. The view gets its length from the
    // end pointer, so no terminator is needed.
    char digits[24];
    SetText({digits, std::to_chars(digits, std::end(digits), number).ptr});
}

void Text::SetKey(std::string_view key) { SetKey(key, localized_.typeText); }

void Text::SetKey(std::string_view key, LocalizeMono::TypeText typeText) {
    if (key.empty()) return SetText("");
    if (key == localized_.key && typeText == localized_.typeText) return;
    localized_.key = key;
    localized_.typeText = typeText;
    localized_.OnShow();
    Localization::OnLanguageChanged.Add(this, [this] {
        // A plain text may have replaced the key since this was added.
        if (!localized_.key.empty()) localized_.OnShow();
    });
}

std::string Text::PlainText() const { return ColorTag::RemoveAll(text_); }

Rect Text::LettersRect() {
    const TextLayout& layout = Layout();
    const Rect rect = node->LocalRect();
    // The aligned point of the rectangle. With 100 units of width and letters 40 wide, centred
    // text has it at 50 and spans 30 to 70; right-aligned text has it at 100 and spans 60 to 100.
    const Vec2 origin = rect.min + rect.Size() * AlignShare();
    const Rect block{origin - layout.Size() * AlignShare(), origin + layout.Size() * (1.f - AlignShare())};
    // A line is an em high, and its capitals stand in the middle of it.
    const float aboveAndBelowCapitals = layout.FontSize() * (1 - Font::CapHeight) / 2;
    // Outlines are shares of the font size, so one set in canvas units thins along with letters
    // that were shrunk to fit.
    const float stroke = OutlineEms() * layout.FontSize();
    return block.Grown({stroke, stroke - aboveAndBelowCapitals});
}

// The usual outline by size: at 24, 1.8 / 24 = 0.075 is raised to 0.085; at 18 it is 0.1; at 12,
// 0.15 is cut to 0.12. Body lettering has none unless it is given.
float Text::OutlineEms() const {
    const float usualOutline =
        font == FontName::Body ? 0 : glm::clamp(ThinnestOutline / fontSize, UsualOutline, ThickestOutline);
    return outline ? *outline / fontSize : usualOutline;
}

void Text::Draw(Painter& painter, const Affine& toScreen, float opacity) {
    if (text_.empty()) return;
    const TextLayout& layout = Layout();
    const Rect rect = node->LocalRect();
    const Affine placed = toScreen * Affine{.origin = rect.min + rect.Size() * AlignShare()};
    const Rect letters{-layout.Size() * AlignShare(), layout.Size() * (1.f - AlignShare())};
    // The block is grown by a whole font size before the test, because outline and shadow reach
    // past it.
    if (!placed.Bounds(letters.Grown(Vec2(fontSize))).Overlaps(painter.Visible())) return;

    const float outlineEms = OutlineEms();
    // The usual shadow comes only with an outline, whether given or usual; a given shadow is drawn
    // by its own value.
    const float usualShadow = outlineEms > 0 && fontSize >= SmallestShadowedSize ? UsualShadow : 0;
    DrawText(painter, placed, layout,
             {font, color, gradient, outlineEms, shadow ? *shadow / fontSize : usualShadow, outlineColor, opacity});
}

void Text::Show(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    // The settings do not include the text, so without this Layout would keep the old letters.
    laidOutWith_.reset();
    FitNode();
}

void Text::FitNode() {
    for (const int axis : {0, 1})
        if (followsText_[axis]) node->size[axis] = Layout().Size()[axis];
}

// Relies on the order of Align: columns from left to right within rows from the bottom up. Right
// is 5, so 5 % 3 = 2 and 5 / 3 = 1 give (1, 0.5).
Vec2 Text::AlignShare() const { return Vec2(static_cast<int>(align) % 3, static_cast<int>(align) / 3) / 2.f; }

// The letters are placed around the point that they align to.
const TextLayout& Text::Layout() {
    // A side that follows the text counts as zero room, so the size that FitNode writes never
    // feeds back into the layout. Elsewhere 200 units of room run from -100 to 100 when centred,
    // and from 0 to 200 when aligned left.
    const Vec2 room = glm::max(node->RectSize(), 0.f) * Vec2(!followsText_[0], !followsText_[1]), share = AlignShare();
    const TextLayout::Settings settings{font,
                                        fontSize,
                                        minFontSize_.value_or(fontSize * UsualMinSize),
                                        {-room * share, room * (1.f - share)},
                                        share,
                                        lineSpacing_,
                                        wrap_};
    // Empty settings differ from any others, which is how Show forces a new layout.
    if (settings != laidOutWith_) layout_.Set(text_, settings);
    laidOutWith_ = settings;
    return layout_;
}

GM_COMPONENT(Text);

}  // namespace gm
