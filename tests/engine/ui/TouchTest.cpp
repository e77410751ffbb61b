/*
 * Checks taps, drags and on-screen controls by pushing pointer and key events into Input and
 * running frames to have them handled. Positions are in canvas units from the middle of the
 * canvas, and Push turns them into pixels. Taps are gathered as a string of button names, so one
 * comparison shows which buttons answered and in what order.
 */
#include <gtest/gtest.h>

#include "engine/input/Controls.h"
#include "engine/input/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/ScrollView.h"
#include "support/Snippets.h"

namespace gm {
namespace {

using Kind = PointerEvent::Kind;

void Push(Kind kind, Vec2 at, int finger = 0) { Input::PushPointer(kind, finger, Screen::CanvasToPixels() * at); }

// The way is covered in the first ten steps; the other ten repeat the end point, so the finger
// rests before it lifts. Equal points make a tap. The frames at the end give a list time to
// settle.
void Swipe(Vec2 from, Vec2 to) {
    Push(Kind::Down, from);
    for (int i = 1; i <= 20; ++i) {
        RunFrames();
        Push(Kind::Move, Lerp(from, to, std::min(1.f, static_cast<float>(i) / 10)));
    }
    Push(Kind::Up, to);
    RunFrames(90);
}

// The handlers keep a reference to the string, so it must outlive any tap on these buttons.
void CountTaps(Node& root, std::string& taps) {
    for (Button* button : root.AllInChildren<Button>())
        button->OnTap.Add(button, [&taps, button] { taps += button->node->name; });
}

TEST(Touch, GoesToTheTopmostButtonAndMustEndOnIt) {
    Node& root = BuildSnippet(R"(<Canvas>
        <Button name="a" stretch="both" inset="100 0 0 0" pressedScale="1"/>
        <Button name="b" anchor="top-right" at="-50 -50" size="100"/>
        <Button name="c" size="100" interactable="false"/>
        <Mask size="10" at="0 -200"><Button name="d" size="100"/></Mask>
    </Canvas>)");
    // The disabled button in the middle swallows its tap instead of passing it to "a" below. Left
    // of -540 the inset leaves nothing to hit. The mask shows only 5 units to each side of "d", so
    // at 30 the tap goes through to "a", although "d" itself is 100 wide.
    struct {
        Vec2 from, to;
        const char* tapped;
    } cases[] = {
        {{590, 310}, {590, 310}, "b"}, {{300, 0}, {300, 0}, "a"},   {{-600, 0}, {-600, 0}, ""},    {{0, 0}, {0, 0}, ""},
        {{590, 310}, {300, 0}, ""},    {{0, -200}, {0, -200}, "d"}, {{30, -200}, {30, -200}, "a"},
    };
    std::string taps;
    CountTaps(root, taps);
    for (auto [from, to, tapped] : cases) {
        Swipe(from, to);
        // Takes the names and empties the string for the next case.
        EXPECT_EQ(std::exchange(taps, ""), tapped) << from.x << ' ' << from.y;
    }
}

TEST(Touch, ADragScrollsInsteadOfTappingAndASnapListSettlesOnAChild) {
    Node& root = BuildSnippet(R"(<Canvas><SnapList size="600 200"><Row name="content" gap="20">
        <Repeat count="5"><Button name="${i}" size="180"/></Repeat>
    </Row></SnapList></Canvas>)");
    SnapList& list = *root.GetInChildren<SnapList>();
    std::string taps;
    CountTaps(root, taps);
    list.JumpTo(0);
    // Children are 180 + 20 = 200 apart, so a drag of 450 passes a little over two of them and the
    // list settles on child 2.
    Swipe({200, 0}, {-250, 0});
    EXPECT_EQ(list.SelectedIndex(), 2);
    EXPECT_NEAR(root.FindDeepChild("2")->WorldPosition().x, 0, 0.5);
    Swipe({200, 0}, {200, 0});
    // With child 2 in the middle, child 3 is at 200, where the tap lands. The drag began on a
    // button too, but must not have tapped it.
    EXPECT_EQ(taps, "3");
}

TEST(Touch, AScrollViewSpringsBackToItsEnd) {
    Node& root = BuildSnippet(R"(<Canvas><ScrollView vertical="true" size="300"><Grid name="content" columns="2">
        <Repeat count="7"><Node name="${i}" size="100"/></Repeat>
    </Grid></ScrollView></Canvas>)");
    Swipe({0, -140}, {0, 300});
    // Seven children in two columns make four rows, 400 high in a view of 300. The drag of 440
    // goes far past the 100 there is to scroll, and the last row must return to the lower edge at
    // -150.
    EXPECT_NEAR(root.FindDeepChild("6")->WorldBounds().min.y, -150, 0.5);
    EXPECT_EQ(root.FindDeepChild("6")->WorldPosition().x, 0);
}

TEST(Controls, TwoFingersAndKeysWorkTogetherAndAShortPressIsNotLost) {
    BuildSnippet(R"(<Canvas>
        <ControlPad at="-400 0" size="200" radius="50" horizontal="X" vertical="Y" upKeys="W"><Node name="knob"/></ControlPad>
        <ControlButton at="400 0" size="100" control="ATK" keys="J"/>
    </Canvas>)");
    // Presses 80 to the right of the pad's centre, beyond its radius of 50, so the axis must stop
    // at 1. This finger stays down.
    Push(Kind::Down, {-320, 0}, 1);
    // Both presses arrive before any frame runs, and must be reported in separate frames to be
    // counted as two.
    for (const Kind kind : {Kind::Down, Kind::Up, Kind::Down, Kind::Up}) Push(kind, {400, 0}, 2);
    const auto countPresses = [] {
        int presses = 0;
        for (int i = 0; i < 6; ++i) {
            RunFrames();
            presses += Controls::WasPressed("ATK");
        }
        return presses;
    };
    EXPECT_EQ(countPresses(), 2);
    Input::PushKey("J", true);
    Input::PushKey("J", false);
    Input::PushKey("W", true);
    EXPECT_EQ(countPresses(), 1);
    // X comes from the finger and Y from the key, both still held.
    EXPECT_EQ(Vec2(Controls::Axis("X"), Controls::Axis("Y")), Vec2(1, 1));
    World::SetFocus(false);
    RunFrames();
    // Neither the finger nor the key was released, so losing the focus has to let go of both.
    EXPECT_EQ(Vec2(Controls::Axis("X"), Controls::Axis("Y")), Vec2(0, 0));
}

}  // namespace
}  // namespace gm
