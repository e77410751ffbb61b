/*
 * Drives the in-game HUD through a running battle and reads bars, texts and buttons back from its
 * node tree by name. Some tests set a figure on a hub, a fighter or a cooldown, let time pass and
 * compare what is drawn. Others push pointer events, given in canvas units, and look at what
 * Controls or the hero's input reports. Begin or Load comes before any lookup, since the helpers
 * read the live InGameGUI.
 */
#include "battle/fighters/InputNote.h"
#include "battle/screens/InGameGUI.h"
#include "engine/input/Controls.h"
#include "engine/input/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/BattleFixture.h"

namespace gm {
namespace {

class Hud : public BattleFixture {
protected:
    static Node& Part(std::string_view name) { return *InGameGUI::I().node->FindDeepChild(name); }
    static float Fill(std::string_view name) { return Part(name).Get<Image>()->fillAmount; }
    static std::string Words(std::string_view name) { return Part(name).Get<Text>()->GetText(); }

    static void Touch(PointerEvent::Kind kind, int finger, Vec2 canvas) {
        Input::PushPointer(kind, finger, Screen::CanvasToPixels() * canvas);
    }
};

TEST_F(Hud, TheTrailHoldsThroughAComboAndThenDrains) {
    Begin();
    Hub& bar = *InGameGUI::I().p1Hub;
    bar.SetHp(0.9f);
    Run(0.5);
    bar.SetHp(0.6f);
    // This is 1.25 s after the first hit but only 0.75 s after the second, and the trail has not
    // moved yet; 0.55 s later it has lost 0.15 of the 0.4 it has to fall.
    Run(0.75);
    EXPECT_EQ(Fill("IMG_DELAYHP"), 1);
    Run(0.55);
    EXPECT_NEAR(Fill("IMG_DELAYHP"), 0.85, 0.01);

    bar.SetHp(0.4f);
    // The trail jumps from about 0.85 to 0.6, the health just before this hit, and drains from
    // there to 0.4.
    EXPECT_EQ(Fill("IMG_DELAYHP"), 0.6f) << "a hit on a draining trail starts it afresh";
    Run(3);
    EXPECT_EQ(Fill("IMG_DELAYHP"), 0.4f);
}

TEST_F(Hud, TheBarsShowTheFightersOwnFigures) {
    Match().BoostHp = true;
    Begin();
    EXPECT_EQ(Words("txtHp"), std::to_string(Hero().MaxHP()));
    Hero().SetHP(77);
    Hero().SetKI(49.9f);
    InGameGUI::I().p2Hub->SetAvatar(1000, false);
    EXPECT_EQ(Words("txtHp"), "77");
    EXPECT_EQ(Words("TXT_KI"), "49");
    EXPECT_TRUE(Part("p2Hub").FindDeepChild("IMG_AVATAR")->Get<Image>()->GetPicture());
}

TEST_F(Hud, ACooldownCountsDownInTenthsAndEndsHidden) {
    Load();
    CoolDownSkill& cooldown = InputNote::I().coolDownUltra;
    cooldown.Active(12, true);
    EXPECT_EQ(Words("seconds"), "12");
    // Of 12 s, 9 are gone: 3 / 12 leaves the fill at 0.25, and the text now shows tenths.
    cooldown.OnUpdate(9);
    EXPECT_EQ(Words("seconds"), "3.0");
    EXPECT_EQ(Fill("left"), 0.25f);
    cooldown.OnUpdate(3);
    EXPECT_FALSE(cooldown.Enable() || Part("ultraCooldown").IsActive());

    TutorialState::isTutorial = true;
    cooldown.Active(12, true);
    EXPECT_FALSE(cooldown.Enable());
}

TEST_F(Hud, KeepsClearOfANotchOnlyOnTheWidestScreens) {
    const auto expectInset = [](float inset) {
        const float halfWidth = Screen::CanvasSize().x / 2;
        EXPECT_EQ(Part("tfControl").WorldBounds().max.x, halfWidth - inset);
        EXPECT_EQ(Part("p1Hub").WorldBounds().min.x, inset - halfWidth);
        EXPECT_EQ(Part("p2Hub").WorldBounds().max.x, halfWidth - inset);
    };
    for (const auto& [width, inset] : {std::pair(1440.f, 0.f), {1560.f, 50.f}}) {
        Screen::SetSize({width, 720});
        Load();
        expectInset(inset);
    }
    // The window's edge dragged in the middle of the fight.
    const struct {
        // The widths alternate, so the inset must be taken away again as well as added, without a
        // new Load.
        Vec2 window;
        float inset;
    } resizes[] = {{{1280, 720}, 0}, {{1560, 720}, 50}, {{1024, 768}, 0}, {{1560, 720}, 50}, {{1440, 720}, 0}};
    for (const auto& [window, inset] : resizes) {
        Screen::SetSize(window);
        RunFrames();
        SCOPED_TRACE(window.x);
        expectInset(inset);
    }
}

TEST_F(Hud, EachButtonAnswersASecondFingerWhileTheFirstSteers) {
    using enum PointerEvent::Kind;
    Load();
    // Finger 0 goes down 60 units right of the knob and is not lifted, so the horizontal axis must
    // stay at 1 while finger 1 taps each button.
    Touch(Down, 0, Part("knob").WorldPosition() + Vec2{60, 0});
    for (const char* button : {"ATK", "KI", "ZOBRI", "ULTRA", "TELEPORT", "BLOCK", "CHARGE"}) {
        Touch(Down, 1, Part(button).WorldPosition());
        RunFrames();
        EXPECT_TRUE(Controls::WasPressed(button)) << button;
        EXPECT_EQ(Controls::Axis("Horizontal"), 1);
        Touch(Up, 1, {0, 0});
        RunFrames();
    }
}

TEST_F(Hud, InAClashATapAnywherePushesThoughTheControlsAreHidden) {
    Begin(150);
    Press("ZOBRI");
    Hero().currentState->ReloadState(SuperSkillReloadParam(false, true, false));
    Touch(PointerEvent::Kind::Down, 0, {-300, 100});
    RunFrames();
    // The controls are scaled to nothing, so the tap has to reach the hero as one on the screen,
    // not on a button.
    EXPECT_EQ(Part("controls").scale, Vec2(0));
    EXPECT_TRUE(Hero().inputCtr.screenTab);
}

}  // namespace
}  // namespace gm
