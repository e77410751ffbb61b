#include "battle/skills/BaseSkill.h"
#include "engine/data/Fields.h"
#include "engine/scene/Time.h"

namespace gm {

// A thin ray that stretches without end. It hurts nobody, but ki blasts burst on it.
class FingerBeam : public BaseSkill {
public:
    void Describe(Fields& f) override {
        f("startPoint", startPoint);
        f("midPoint", midPoint);
        f("endPoint", endPoint);
        f("moveSpeed", moveSpeed);
    }

    void StartSkill(BaseCharacter& launcher) override {
        BaseSkill::StartSkill(launcher);
        currentDistance = startPoint->size.x + midPoint->size.x + endPoint->size.x;
        Stretch();
    }

private:
    void Created() override { boxCollider2D = node->Get<BoxCollider>(); }

    void Update() override {
        currentDistance += moveSpeed * Time::Delta();
        Stretch();
    }

    void Stretch() {
        endPoint->position = startPoint->position + Direction(startPoint->rotation) * currentDistance;
        midPoint->scale.x = (currentDistance - startPoint->size.x - endPoint->size.x) / midPoint->size.x;
        if (!boxCollider2D) return;
        boxCollider2D->size.x = currentDistance;
        boxCollider2D->offset = {currentDistance / 2, 0};
    }

    // The three pieces of its look, whose widths add up to its first length.
    Ref<Node> startPoint, midPoint, endPoint;
    float moveSpeed = 1;

    Ref<BoxCollider> boxCollider2D;
    float currentDistance = 0;
};

GM_COMPONENT(FingerBeam);

}  // namespace gm
