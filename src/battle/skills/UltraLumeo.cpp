#include "battle/fighters/BaseCharacter.h"
#include "battle/skills/ClashingUltra.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Time.h"

namespace gm {

// A ball of energy that swells and flies at the opponent. It reaches a circle around itself.
class UltraLumeo : public ClashingUltra {
public:
    void StartSkill(BaseCharacter& launcher) override {
        ClashingUltra::StartSkill(launcher);
        node->rotation = AngleOf(launcher._oppenent->Position() - node->position);
        growth = Tween::Scale(this, node, {1, 1}, delay).With(Ease::OutBack);
    }

private:
    void Move() override {
        node->position += Direction(node->rotation) * (Time::Delta() * (currentSpeed - oppSpeed));
        oppSpeed = 0;
    }

    CastHits Cast() const override { return Physics::CastCircle(node->position, height, targetMask); }
};

GM_COMPONENT(UltraLumeo);

}  // namespace gm
