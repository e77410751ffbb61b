#include "battle/fighters/BaseCharacter.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/Contacts.h"
#include "battle/skills/FighterEffectSpam.h"
#include "core/heroes/HitData.h"
#include "engine/data/Fields.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Time.h"

namespace gm {

// A small shot that flies straight and bursts on the first thing in its way.
class KiBlast : public BaseSkill, public Pooled {
public:
    explicit KiBlast(HitDataIndexName record = HitDataIndexName::NORMAL_MOVE) : record_(record) {}

    void Describe(Fields& f) override {
        f("moveSpeed", moveSpeed);
        f("lifeTime", lifeTime);
    }

    void OnSpawned() override { Pool::Of(*node)->Despawn(*node, lifeTime); }

    void StartSkill(BaseCharacter& launcher) override {
        BaseSkill::StartSkill(launcher);
        hitData = OwnerHit(record_);
    }

    void GetDestroy() override { Pool::Of(*node)->Despawn(*node); }

private:
    // The ray covers the whole step, so that no fighter slips between two frames.
    void Update() override {
        if (!HasFighters()) return GetDestroy();
        const Vec2 aim = Direction(node->rotation);
        const float step = moveSpeed * Time::Delta();
        if (const auto contact = Physics::CastRay(node->position, aim, step, targetMask).Nearest()) Burst(*contact);
        node->position += aim * step;
    }

    void Burst(const CastHit& contact) {
        SweepAwayBlast(contact);
        BaseCharacter* fighter = FighterOf(contact);
        if (fighter && hitData) fighter->OnGetHit(*hitData, node->position);
        if (hitData) owner->effectSpam->SpawnPrefab(hitData->hitFx, node->position);
        GetDestroy();
    }

    float moveSpeed = 500, lifeTime = 5;
    HitDataIndexName record_;
    const HitData* hitData = nullptr;
};

// The shot with which a fighter answers out of the counter stance.
class CounterKi : public KiBlast {
public:
    CounterKi() : KiBlast(HitDataIndexName::COUNTER_ATK) {}
};

GM_COMPONENT(KiBlast);
GM_COMPONENT(CounterKi);

}  // namespace gm
