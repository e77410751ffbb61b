/*
 * Fires a volley of missiles at the spot where the opponent stands when the skill starts. The
 * skill spawns one missile for each launch point, gives them all the same reduced hit record, and
 * staggers their starts by delayed calls. From then on each missile moves, looks for contacts and
 * ends by itself. When the skill is disabled, it takes back only those of its missiles that still
 * wait.
 */
#include "battle/fighters/BaseCharacter.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/Contacts.h"
#include "battle/skills/FighterEffectSpam.h"
#include "core/heroes/HitData.h"
#include "engine/data/Fields.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Time.h"

namespace gm {

// One missile of a volley. It hangs in the air until its turn, and then flies until it hits or its time is up.
class UltraSkillUnit : public Component {
public:
    void Describe(Fields& f) override {
        f("height", height);
        f("speed", speed);
        f("timeLeft", timeLeft);
    }

    void Init(BaseCharacter& launcher, const HitData* hit, float startTime, LayerMask mask) {
        owner = &launcher;
        hitData = hit;
        targetMask = mask;
        isRuning = false;
        // The instance comes from a pool, so the state of its last flight is reset here, and the
        // clock is refilled from the template's timeLeft.
        _timeLeft = timeLeft;
        After(startTime, [this] { Run(); });
    }

    void Run() { isRuning = true; }
    // The skill may hold a missile that has ended and been spawned again for another fighter. The
    // owner check leaves such a one alone.
    bool IsWaitingFor(const Ref<BaseCharacter>& launcher) const { return IsLive() && !isRuning && owner == launcher; }
    void End() {
        if (Pool* pool = Pool::Of(*node)) pool->Despawn(*node);
    }

private:
    void Update() override {
        if (!isRuning) return;
        // The strike needs the owner, so a missile whose owner is gone ends without a hit.
        if (!owner) return End();
        node->position += Direction(node->rotation) * (speed * Time::Delta());
        Sweep(Physics::CastCircle(node->position, height, targetMask), [this](BaseCharacter& target, Vec2 point) {
            Strike(*owner, target, hitData, point);
            End();
        });
        _timeLeft -= Time::Delta();
        if (_timeLeft <= 0) End();
    }

    // A start still pending would otherwise launch the instance early in its next use.
    void Disabled() override { CancelDelayedCalls(); }

    // Its radius, and its life once it flies.
    float height = 0, speed = 0, timeLeft = 0;

    Ref<BaseCharacter> owner;
    const HitData* hitData = nullptr;
    LayerMask targetMask;
    bool isRuning = false;
    float _timeLeft = 0;
};

// A volley of missiles, one from each launch point, that share one hit record's damage.
class UltraDS : public BaseSkill {
public:
    void Describe(Fields& f) override {
        f.Optional("tfUnits", tfUnits);
        f("unit", unit);
        f("hitName", hitName);
        f("timeStartAttack", timeStartAttack);
        f("timeNextAttack", timeNextAttack);
        if (tfUnits.empty()) f.Fail("a volley needs at least one launch point");
    }

    void StartSkill(BaseCharacter& launcher) override {
        BaseSkill::StartSkill(launcher);
        BeginSlowMotion();
        const Vec2 target = launcher._oppenent->Position();
        node->rotation = AngleOf(target - node->position);
        After(timeStartAttack, ResetView);

        const HitData* hit = ShareOf(OwnerHit(hitName));
        for (const Ref<Node>& point : tfUnits) {
            // Each missile is aimed from its own launch point, so their paths meet at the target.
            // The rotation stays as spawned, and an opponent who moves away can be missed.
            const Vec2 at = launcher.CalculatorSpawnPos(point->position);
            Node* missile = launcher.effectSpam->SpawnPrefab(unit, at, AngleOf(target - at));
            if (!missile) continue;
            // The count of missiles made so far sets the turn, so a failed spawn leaves no gap.
            // With timeStartAttack 1 and timeNextAttack 0.2, they start after 1, 1.2 and 1.4
            // seconds.
            const float startTime = timeStartAttack + timeNextAttack * units.size();
            units.emplace_back(missile->Get<UltraSkillUnit>())->Init(launcher, hit, startTime, targetMask);
        }
    }

private:
    static constexpr float UnitPushDivisor = 100;

    void Created() override { Preload(unit, static_cast<int>(tfUnits.size())); }

    const HitData* ShareOf(const HitData* whole) {
        if (!whole || tfUnits.empty()) return nullptr;
        // The missiles get a pointer to this member, so a local copy would not do, and the owner's
        // own record keeps its full values.
        hitUnit = *whole;
        hitUnit.pushForce /= UnitPushDivisor;
        // The divisor is the number of launch points: a record of 100 over four points gives 25 a
        // missile.
        hitUnit.dame /= static_cast<int>(tfUnits.size());
        return &hitUnit;
    }

    // Missiles already in flight go on.
    void Disabled() override {
        for (const Ref<UltraSkillUnit>& missile : units)
            if (missile && missile->IsWaitingFor(owner)) missile->End();
        units.clear();
    }

    // Their positions are offsets in the frame of the owner's body.
    std::vector<Ref<Node>> tfUnits;
    Template unit;
    HitDataIndexName hitName = HitDataIndexName::ULTRA_MOVE;
    float timeStartAttack = 0, timeNextAttack = 0;

    HitData hitUnit;
    std::vector<Ref<UltraSkillUnit>> units;
};

GM_COMPONENT(UltraSkillUnit);
GM_COMPONENT(UltraDS);

}  // namespace gm
