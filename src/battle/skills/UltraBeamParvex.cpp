#include "battle/fighters/BaseCharacter.h"
#include "battle/skills/ClashingUltra.h"
#include "engine/animation/Tween.h"
#include "engine/data/Fields.h"
#include "engine/scene/Time.h"

namespace gm {

// A blade of fixed length that rises above its owner and sweeps down to the side it faces, at moveSpeed degrees a
// second whatever the pushes.
class UltraBeamParvex : public ClashingUltra {
public:
    void Describe(Fields& f) override {
        ClashingUltra::Describe(f);
        f("tfStart", tfStart);
        f("tfEnd", tfEnd);
        f("delayScale", delayScale);
    }

    void StartSkill(BaseCharacter& launcher) override {
        ClashingUltra::StartSkill(launcher);
        _skillDirect = launcher.Flip() ? -1 : 1;
        node->rotation = AngleOf(launcher.Up()) - 90;
        // Mirrored with its owner, so that the blade's wake trails behind it.
        growth = Tween::Scale(this, node, {_skillDirect, 1}, delay - delayScale).Delay(delayScale);
    }

private:
    static constexpr float ColliderWidth = 15;

    void Created() override {
        ClashingUltra::Created();
        tfEnd->position = tfStart->position + Vec2(0, height);
        if (auto* box = node->Get<BoxCollider>()) {
            box->size = {ColliderWidth, height};
            box->offset = {0, tfStart->position.y + height * 0.5f};
        }
    }

    void Move() override { node->rotation -= Time::Delta() * moveSpeed * _skillDirect; }

    CastHits Cast() const override {
        return Physics::CastRay(node->position, Direction(node->rotation + 90), height, targetMask);
    }

    Ref<Node> tfStart, tfEnd;
    // Seconds before it starts to grow.
    float delayScale = 0;
    float _skillDirect = 1;
};

GM_COMPONENT(UltraBeamParvex);

}  // namespace gm
