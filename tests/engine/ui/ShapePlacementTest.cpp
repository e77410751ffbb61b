/*
 * Checks that a node's place, size, scale, visibility and gap follow the shape of the window. A
 * snippet gives plain values and others for tall or tablet windows; the tests change the screen
 * size, run frames where needed and compare the node with what that shape asks for. The screen
 * size is shared state, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include "engine/scene/Screen.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "support/Snippets.h"

namespace gm {
namespace {

// Width to height is about 1.78, 2.17 and 1.33.
constexpr Vec2 Wide{1280, 720}, Tall{1560, 720}, Tablet{1024, 768};

struct Placed {
    Vec2 at, scale, size;
    bool shown;
};

class ShapePlacements : public testing::Test {
protected:
    void SetUp() override { Screen::SetSize(Wide); }
    void TearDown() override { Screen::SetSize(Wide); }

    static Node& Build() {
        // There is no tall scale or visibility here, so a tall window has to use the plain ones.
        return BuildSnippet(
            R"(<Canvas><Text name="title" component="ShapePlacement" text="TITLE" at="100 50" size="300 60"
            tallAt="140 50" tallSize="340 60" tabletAt="80 40" tabletScale="0.8" tabletSize="230 60" tabletShown="false" /></Canvas>)");
    }

    // Visibility is read from the Text component and not from the node, which stays active while
    // its text is hidden.
    static Placed Look(const Node& title) {
        return {title.position, title.scale, title.size, title.Get<Text>()->IsEnabled()};
    }

    static void Expect(const Placed& seen, const Placed& wanted) {
        EXPECT_EQ(seen.at, wanted.at);
        EXPECT_FLOAT_EQ(seen.scale.x, wanted.scale.x);
        EXPECT_EQ(seen.size, wanted.size);
        EXPECT_EQ(seen.shown, wanted.shown);
    }
};

const Placed AsWide{{100, 50}, {1, 1}, {300, 60}, true}, AsTall{{140, 50}, {1, 1}, {340, 60}, true},
    AsTablet{{80, 40}, {0.8f, 0.8f}, {230, 60}, false};

TEST_F(ShapePlacements, FollowTheWindowFromShapeToShapeAndBackAgain) {
    Node& title = *Build().FindDeepChild("title");
    // Starting from the wide window of SetUp, the six steps make each possible change from one
    // shape to another once.
    struct {
        Vec2 window;
        Placed wanted;
    } steps[] = {{Tablet, AsTablet}, {Wide, AsWide}, {Tall, AsTall},
                 {Tablet, AsTablet}, {Tall, AsTall}, {Wide, AsWide}};
    for (const auto& [window, wanted] : steps) {
        Screen::SetSize(window);
        RunFrames();
        Expect(Look(title), wanted);
    }
}

TEST_F(ShapePlacements, CatchUpOnceShownAgainAndKeepWhatElseMovedTheNode) {
    Node& canvas = Build();
    Node& title = *canvas.FindDeepChild("title");
    Screen::SetSize(Tablet);
    RunFrames();
    canvas.SetActive(false);
    // Moves the node from 40 to 47 in its tablet place. The later move to the wide place must keep
    // these 7 units, giving 50 + 7 = 57, so the placement has to shift the node and not overwrite
    // its position.
    title.position.y += 7;
    Screen::SetSize(Wide);
    RunFrames();
    canvas.SetActive(true);
    // No frame runs after the canvas is shown again: activation itself must bring the node up to
    // date.
    Expect(Look(title), {{100, 57}, {1, 1}, {300, 60}, true});
}

TEST_F(ShapePlacements, SpaceARowApartOnATabletOnly) {
    LayoutGroup& row =
        *BuildSnippet(R"(<Canvas><Row name="row" component="ShapePlacement" gap="-58" tabletGap="-70" /></Canvas>)")
             .FindDeepChild("row")
             ->Get<LayoutGroup>();
    // No tall gap is given, so the tall window shares the wide one's -58.
    for (const auto& [window, gap] : {std::pair(Tablet, -70.f), {Tall, -58.f}, {Tablet, -70.f}, {Wide, -58.f}}) {
        Screen::SetSize(window);
        RunFrames();
        EXPECT_EQ(row.Gap().x, gap);
    }
}

TEST_F(ShapePlacements, ApplyAtOnceToWhatIsMadeForATablet) {
    Screen::SetSize(Tablet);
    // The size was set before building and no frame has run, so the very first look must already
    // be right.
    Expect(Look(*Build().FindDeepChild("title")), AsTablet);
}

}  // namespace
}  // namespace gm
