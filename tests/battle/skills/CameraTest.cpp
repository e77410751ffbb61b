#include "battle/skills/CameraFxHandle.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Screen.h"
#include "support/BattleFixture.h"

namespace gm {
namespace {

class BattleCamera : public BattleFixture {
protected:
    static constexpr Vec2 Windows[] = {{1280, 720}, {1560, 720}, {1024, 768}};

    // The fighter's body box lies wholly within what the camera shows.
    static bool IsWholeInView(const BaseCharacter& fighter) {
        const Collider::Shape body = fighter.node->Find("BODY")->Get<BoxCollider>()->WorldShape();
        const CameraFxHandle& camera = CameraFxHandle::I();
        const Rect view{{camera.left(), camera.bottom()}, {camera.right(), camera.top()}};
        return view.Contains(body.center - body.halfSize) && view.Contains(body.center + body.halfSize);
    }
};

// Two fighters one above the other, too far apart for the closest view to hold them both, yet much nearer than the
// distance at which fighters side by side make the camera zoom out: the screen's height sets the threshold for height.
TEST_F(BattleCamera, ZoomsOutForFightersOneAboveTheOtherInEveryShape) {
    for (const Vec2 window : Windows) {
        SCOPED_TRACE(window.x);
        Screen::SetSize(window);
        Begin();
        Hero().node->position = {0, 30};
        Foe().node->position = {0, 90};
        Run(1.5);
        EXPECT_TRUE(IsWholeInView(Hero()));
        EXPECT_TRUE(IsWholeInView(Foe()));
    }
}

// When the fighters part, the view widens over several frames, as a move the eye can follow, rather than in a jump.
TEST_F(BattleCamera, EasesOutAsTheFightersPart) {
    const auto height = [] { return CameraFxHandle::I().top() - CameraFxHandle::I().bottom(); };
    Begin();
    Run(1);
    const float close = height();
    Hero().node->position = {-50, 60};
    Foe().node->position = {50, 60};
    RunFrames(2);
    const float early = height();
    Run(1);
    const float wide = height();
    ASSERT_GT(wide, close * 1.2f);
    EXPECT_LT(early - close, (wide - close) / 2);
}

}  // namespace
}  // namespace gm
