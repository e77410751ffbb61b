/*
 * Gives skills their shared steps: binding to a launcher, finding its hit records, reporting the
 * outcome to its current state, and changing the camera and fight speed. StartSkill must come
 * first, as most of the others use owner unchecked.
 */
#include "battle/skills/BaseSkill.h"

#include "battle/fighters/InGameManager.h"
#include "battle/skills/CameraFxHandle.h"
#include "core/heroes/HitData.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/scene/Pool.h"

namespace gm {
namespace {

constexpr float CloseUpSize = 100, SlowMotion = 0.3f;

}  // namespace

void BaseSkill::Preload(const Template& prefab, int count) {
    // Does nothing without the pool or the prefab.
    if (Pool* pool = Pool::Named(InGameManager::EffectPoolName); pool && prefab) pool->Preload(prefab, count);
}

void BaseSkill::StartSkill(BaseCharacter& launcher) {
    owner = &launcher;
    // Joins the skill's own layer to the launcher's opponents, so both count as targets.
    targetMask = LayerMask::Of(node->layer) | launcher.opMask;
}

// A missing record is logged and returned as null, which the caller must handle.
const HitData* BaseSkill::OwnerHit(HitDataIndexName index) const {
    const HitData* hit = owner->GetHitData(index);
    if (!hit) Log::Error("{} has no hit record {} for its skill", owner->node->name, NameOf(index));
    return hit;
}

bool BaseSkill::HasFighters() const { return owner && owner->_oppenent; }

void BaseSkill::ReportEnd() const { owner->currentState->ReloadState(SuperSkillReloadParam(true, false, false)); }

void BaseSkill::ReportClash() const { owner->currentState->ReloadState(SuperSkillReloadParam(false, true, false)); }

void BaseSkill::ReportLoss() const { owner->currentState->ReloadState(SuperSkillReloadParam(true, true, true)); }

void BaseSkill::BeginCloseUp() const {
    if (owner->IsPlayer()) CameraFxHandle::I().ShowP1(CloseUpSize);
}

void BaseSkill::BeginSlowMotion() const {
    if (owner->IsPlayer()) InGameManager::SetFightSpeed(SlowMotion);
    BeginCloseUp();
}

// Needs no owner, and resets speed and camera whoever launched the skill.
void BaseSkill::ResetView() {
    InGameManager::SetFightSpeed(1);
    CameraFxHandle::I().ResetShow();
}

}  // namespace gm
