/*
 * Moves effects and skills between tuning records and the fighter's effectSpam: Preload registers
 * templates ahead of use, Spawn places and turns an instance, and Launch starts the skill on it.
 */
#include "battle/fighters/states/Spawning.h"

#include "battle/fighters/BaseCharacter.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/FighterEffectSpam.h"

namespace gm {

void Preload(BaseCharacter& fighter, const SpawnData& entry, int count) {
    fighter.effectSpam->AddNewPrefab(entry.prefab, count);
}

void Preload(BaseCharacter& fighter, std::span<const SpawnData> entries) {
    for (const SpawnData& entry : entries) Preload(fighter, entry);
}

Node* Spawn(BaseCharacter& fighter, const SpawnData& entry, std::optional<Vec2> aim) {
    Node* instance = fighter.effectSpam->SpawnPrefab(entry.prefab);
    if (!instance) return nullptr;
    instance->position = fighter.CalculatorSpawnPos(entry.offset);
    // Without an aim the rotation is left as the instance came.
    if (aim) instance->rotation = AngleOf(*aim);
    return instance;
}

BaseSkill* Launch(BaseCharacter& fighter, Node* instance) {
    // Null covers both a missing instance and one that carries no skill, so the result of Spawn
    // can be passed in unchecked.
    BaseSkill* skill = instance ? instance->Get<BaseSkill>() : nullptr;
    if (skill) skill->StartSkill(fighter);
    return skill;
}

}  // namespace gm
