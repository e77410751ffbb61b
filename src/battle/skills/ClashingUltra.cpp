/*
 * Runs an ultra from its wind-up to its hit. StartSkill resets what the last use left behind;
 * Update counts the delay down, then calls the derived class's Move and tests what its Cast meets.
 * A clash ends the pass over the contacts, while a fighter that is hit ends the skill. Disabled
 * gives back the effects of a clash that is still showing.
 */
#include "battle/skills/ClashingUltra.h"

#include "battle/fighters/BaseCharacter.h"
#include "battle/skills/Contacts.h"
#include "battle/skills/FighterEffectSpam.h"
#include "battle/skills/Trace.h"
#include "core/heroes/HitData.h"
#include "engine/data/Fields.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Time.h"

namespace gm {

void ClashingUltra::Describe(Fields& f) {
    f("height", height);
    f("moveSpeed", moveSpeed);
    f("delay", delay);
    f.Optional("look", look);
    f("beamFx", beamFx);
    f("strikeFx", strikeFx);
    f("clashFx", clashFx);
}

void ClashingUltra::Created() {
    Preload(beamFx);
    Preload(strikeFx);
    // One for each side of the clash.
    Preload(clashFx, 2);
}

void ClashingUltra::StartSkill(BaseCharacter& launcher) {
    BaseSkill::StartSkill(launcher);
    BeginSlowMotion();
    hitData = OwnerHit(HitDataIndexName::ULTRA_MOVE);
    isEndSkill = isCheckHitKiBeam = canHitOp = false;
    _coolDown = delay;
    currentSpeed = moveSpeed;
    oppSpeed = 0;
    origin_ = node->position;
    node->scale = {0, 0};
}

bool ClashingUltra::CanHitOppenent() const { return ReachesFighter(Cast()); }

void ClashingUltra::Update() {
    if (isEndSkill || !HasFighters()) return;
    if (_coolDown > 0) {
        _coolDown -= Time::Delta();
        if (_coolDown <= 0 && owner->IsPlayer()) ResetView();
        return;
    }
    Move();
    TestContact();
}

void ClashingUltra::Disabled() {
    growth.Stop();
    HideClash();
}

void ClashingUltra::TestContact() {
    for (const CastHit& contact : Cast()) {
        if (contact.collider->node == node || SweepAwayBlast(contact)) continue;
        // Asked before the fighter and left at once, so contacts later in the cast are not hit
        // during a clash.
        if (BaseSkill* rival = RivalOf(contact); rival && Clashes(*rival)) return ShowClash(*rival);
        if (BaseCharacter* target = FighterOf(contact)) Hit(*target, contact.point);
    }
    HideClash();
}

bool ClashingUltra::Clashes(BaseSkill& rival) {
    // The verdict falls once per launch, and ReportClash with it; later passes reuse it to go on
    // pushing the rival.
    if (!std::exchange(isCheckHitKiBeam, true)) {
        canHitOp = rival.CanHitOppenent() && CanHitOppenent();
        if (canHitOp) ReportClash();
    }
    if (canHitOp) rival.OppenentPushSpeed(currentSpeed);
    return canHitOp;
}

void ClashingUltra::Hit(BaseCharacter& target, Vec2 point) {
    isEndSkill = true;
    // Without a record the sound and the blow are skipped, but the end is still reported.
    if (hitData) owner->PlaySound(hitData->hitSound);
    SpawnTrace(*owner, strikeFx, origin_, target.Position());
    Strike(*owner, target, hitData, point);
    ReportEnd();
}

void ClashingUltra::ShowClash(const BaseSkill& rival) {
    const Vec2 meeting = rival.Head();
    // ownHalf doubles as the mark of a running clash: once it is set, the effects are only moved.
    if (!clash_.ownHalf) {
        clash_ = {SpawnTrace(*owner, beamFx, origin_, meeting), owner->effectSpam->SpawnPrefab(clashFx),
                  rival.owner->effectSpam->SpawnPrefab(clashFx)};
        if (!clash_.ownHalf) return;
    }
    if (look) look->SetActive(false);
    if (clash_.beam) AimTrace(*clash_.beam, meeting);
    clash_.ownHalf->position = clash_.rivalHalf->position = meeting;
    clash_.ownHalf->rotation = AngleOf(meeting - origin_);
    clash_.rivalHalf->rotation = rival.node->rotation;
}

// Also runs on passes without a clash, so it must cope with empty parts. Clearing clash_ keeps a
// part from being despawned twice.
void ClashingUltra::HideClash() {
    for (const Ref<Node>& part : {clash_.beam, clash_.ownHalf, clash_.rivalHalf})
        if (Pool* pool = part ? Pool::Of(*part) : nullptr) pool->Despawn(*part);
    clash_ = {};
    if (look) look->SetActive(true);
}

}  // namespace gm
