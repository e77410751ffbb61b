/*
 * Checks how text is fitted into a box, coloured, drawn and kept in the current language. The
 * first test asks a TextLayout directly; the others load a snippet and look at its pixels, its
 * string or the error log. The language is shared state, so the test that changes it ends by
 * setting English again.
 */
#include "engine/ui/Text.h"

#include "engine/base/Log.h"
#include "engine/render/Painter.h"
#include "engine/text/Localization.h"
#include "support/DrawingFixture.h"

namespace gm {
namespace {

using Texts = DrawingFixture;

TEST_F(Texts, WrapThenShrinkThenOverflow) {
    // The second box has room for two lines. The third is too low for that, so the letters shrink
    // to stay on one. The last puts each of the four words on its own line and is still too narrow
    // at the smallest size, so it must report an overflow.
    const struct {
        Vec2 box;
        int lines;
        bool shrunk, overflows;
    } cases[] = {{{400, 30}, 1, false, false},
                 {{110, 90}, 2, false, false},
                 {{130, 24}, 1, true, false},
                 {{20, 200}, 4, true, true}};
    for (const auto& [box, lines, shrunk, overflows] : cases) {
        TextLayout layout;
        layout.Set("Open <color=#ff0000>the epic</color> chest",
                   {.fontSize = 24, .minFontSize = 14, .box = {{0, 0}, box}});
        EXPECT_EQ(std::tuple(layout.LineCount(), layout.FontSize() < 24, layout.Overflows()),
                  std::tuple(lines, shrunk, overflows))
            << box.x;
    }
}

TEST_F(Texts, LettersHaveTheirTagsColourInsideAnOutline) {
    Node& scene =
        Load(R"(<Text font="title" fontSize="200" outline="12" outlineColor="#0000ff" shadow="0" color="#00ff00"
                                text="I&lt;color=#ff0000>I&lt;/color>I" />)");
    // The letters stand at -58, 0 and 58. The points at 77 up and down hit the outline above and
    // below the middle letter, and 87 is already beyond it.
    EXPECT_TRUE(Shows({{{-58, 0}, 0x00ff00},
                       {{0, 0}, 0xff0000},
                       {{58, 0}, 0x00ff00},
                       {{12, 77}, 0x0000ff},
                       {{-14, -77}, 0x0000ff},
                       {{12, 87}, 0}}));
    EXPECT_EQ(scene.GetInChildren<Text>()->PlainText(), "III");
    // Three colours and an outline must still go out in a single draw call.
    EXPECT_EQ(Draw().DrawCalls(), 1);
}

TEST_F(Texts, SurviveTheGlyphAtlasFillingUpInMidFrame) {
    // The large copies each have another outline width and stand between two plain letters, so the
    // atlas fills up after the first letter is placed and before the last one is.
    Load(R"(<Text font="title" fontSize="200" text="I" color="#ff0000" />
            <Repeat count="8"><Text at="0 330" fontSize="220" outline="${i + 4}" text="MWQGOD@%BKRS" /></Repeat>
            <Text font="title" fontSize="200" text="I" color="#00ff00" at="200 0" />)");
    // The second frame starts with the atlas as the first one left it.
    for (int frame = 0; frame < 2; ++frame)
        EXPECT_TRUE(Shows({{{0, 0}, 0xff0000}, {{200, 0}, 0x00ff00}, {{245, 0}, 0}}));
}

TEST_F(Texts, AKeyFollowsTheLanguageUntilCodeSetsAText) {
    Text& text = *Load(R"(<Text key="Other.Loading" case="ABC" />)").GetInChildren<Text>();
    EXPECT_EQ(text.GetText(), "LOADING");
    Localization::SetLanguage(Language::VietNam);
    EXPECT_EQ(text.GetText(), "ĐANG TẢI");
    // The node has to take the size of the new, longer text as well.
    EXPECT_EQ(text.node->size, text.TextSize());
    // Setting a number cuts the tie to the key, so the next change of language must leave it
    // alone.
    text.SetNumber(-12);
    Localization::SetLanguage(Language::English);
    EXPECT_EQ(text.GetText(), "-12");
}

TEST_F(Texts, AnUnknownKeyIsReportedWithItsPlace) {
    Load("\n<Text key=\"No.Such\" />");
    ASSERT_FALSE(Log::Errors().empty());
    EXPECT_NE(Log::Errors().back().find(".xml:2"), std::string::npos) << Log::Errors().back();
}

}  // namespace
}  // namespace gm
