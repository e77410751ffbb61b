#include "battle/skills/SeriesSkill.h"
#include "battle/skills/Trace.h"
#include "engine/data/Fields.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Time.h"

namespace gm {

// The main beam. It grows along its aim, and in a clash shrinks for as long as the opposing skill pushes harder.
class Torvash : public SpanningSkill, public Pooled {
public:
    void Describe(Fields& f) override {
        SpanningSkill::Describe(f);
        f("moveSpeed", moveSpeed);
        f("hitStopMove", hitStopMove);
        f("fadeFx", fadeFx);
    }

    void StartSkill(BaseCharacter& launcher) override {
        SpanningSkill::StartSkill(launcher);
        currentSpeed = moveSpeed;
        oppSpeed = 0;
        endPoint->position = restingEnd_;
        endPoint->SetActive(true);
        currentDistance = Length();
        FitCollider();
    }

    void OwnerPushSpeed(float speed) override { currentSpeed += speed; }
    void OppenentPushSpeed(float speed) override { oppSpeed = speed; }

    void OnDespawned() override {
        if (owner && currentDistance > 0) SpawnTrace(*owner, fadeFx, startPoint->WorldPosition(), Head());
    }

private:
    static constexpr float GrowthPerSpeed = 3;

    void Created() override {
        boxCollider2D = node->Get<BoxCollider>();
        restingEnd_ = endPoint->position;
        Preload(fadeFx);
    }

    void Update() override {
        if (!IsRunning()) return;
        Move();
        if (currentDistance <= 0)
            ReportLoss();
        else
            TestContact();
    }

    void Move() {
        currentDistance += Time::Delta() * (currentSpeed - oppSpeed) * GrowthPerSpeed;
        // In a clash the burst takes the place of the head.
        endPoint->SetActive(oppSpeed == 0);
        oppSpeed = 0;
        const float reach = moveSpeed > 0 ? currentDistance - 1 : currentDistance;
        if (!hitStopMove || !hits.HasLanded()) endPoint->SetWorldPosition(startPoint->WorldPosition() + Aim() * reach);
        FitCollider();
    }

    void FitCollider() {
        if (!boxCollider2D) return;
        boxCollider2D->size.x = currentDistance;
        boxCollider2D->offset = {currentDistance / 2, 0};
    }

    float moveSpeed = 1;
    // The head stays where the first hit landed.
    bool hitStopMove = false;
    // The trace that the beam leaves when it is taken back.
    Template fadeFx;

    Ref<BoxCollider> boxCollider2D;
    Vec2 restingEnd_{0, 0};
    float currentSpeed = 0, oppSpeed = 0, currentDistance = 0;
};

GM_COMPONENT(Torvash);

}  // namespace gm
