/*
 * Ties the tuning of each fighter state to its data keys. CharacterInfo::Describe hands these
 * structs over once for each inherited layer, so a key that a layer leaves out keeps the value of
 * the layer before, or else the default from the header. A renamed key must therefore change in
 * the data as well.
 */
#include "core/heroes/MoveData.h"

#include "engine/data/Fields.h"

namespace gm {

void SpawnData::Describe(Fields& f) {
    f("prefab", prefab);
    f("timeCreate", timeCreate);
    f("offset", offset);
    f("isAutoDestroy", isAutoDestroy);
}

// May run for several steps from the same element: without a "step" key, ComboSteps applies it to
// the whole combo.
void AtkStateData::Describe(Fields& f) {
    f("animATK_0", animATK_0);
    f("animATK_1", animATK_1);
    f("animATK_2", animATK_2);
    f("animATK_3", animATK_3);
    f("spdMax", spdMax);
    f("atkSound", atkSound);
    f("friction", friction);
    f("moveTime", moveTime);
    f("endTime", endTime);
    f("changeTime", changeTime);
}

void DashStateData::Describe(Fields& f) {
    f("waitTime", waitTime);
    f("changeTime", changeTime);
    f("endTime", endTime);
    f("kiCost", kiCost);
}

void ChargeEnergyData::Describe(Fields& f) {
    f("recoverySpd", recoverySpd);
    f("waitTime", waitTime);
    f("tranformTime", tranformTime);
}

void CounterStateData::Describe(Fields& f) {
    f("spd", spd);
    f("moveTime", moveTime);
    f("friction", friction);
    f("endTime", endTime);
    f("counterTime", counterTime);
    // This key and the next fill lists here, while NormalMoveData reads a single spawn under each
    // of the same names.
    f("projectile", projectile);
    f("particleFx", particleFx);
}

void NormalMoveData::Describe(Fields& f) {
    f("projectile", projectile);
    f("particleFx", particleFx);
    f("anim0", anim0);
    f("anim1", anim1);
    f("endTime", endTime);
    f("kiCost", kiCost);
}

void SuperMoveData::Describe(Fields& f) {
    f("pushSound", pushSound);
    f("atkSound", atkSound);
    f("moveTime", moveTime);
    f("endMoveTime", endMoveTime);
    f("endAtkTime", endAtkTime);
    f("spdMax", spdMax);
    f("friction", friction);
}

void SkillMoveData::Describe(Fields& f) {
    f("projectile", projectile);
    f("prepareFx", prepareFx);
    f("auraFx", auraFx);
    f("anim", anim);
    f("endTime", endTime);
    f("chargeEnergyTime", chargeEnergyTime);
    f("pushSpeed", pushSpeed);
    f("kiCost", kiCost);
    f("flash", flash);
    f("flashTime", flashTime);
    f("flashDelta", flashDelta);
    f("zoomSize", zoomSize);
}

// Describe isn't virtual and this one hides the base's, so the shared keys are read only because
// of this call. The ultimate move adds no keys and uses the base's directly.
void UltraMoveData::Describe(Fields& f) {
    SkillMoveData::Describe(f);
    f("rightProjectile", rightProjectile);
}

}  // namespace gm
