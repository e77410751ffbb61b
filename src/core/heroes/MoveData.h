#pragma once

#include <vector>

#include "core/heroes/SoundData.h"
#include "engine/scene/Template.h"

// The tuning of a fighter's states. Times are seconds since the state began; speeds are world units a second.
namespace gm {

// Something that a state spawns, at an offset in the fighter's own frame.
struct SpawnData {
    Template prefab;
    float timeCreate = 0;
    Vec2 offset{0, 0};
    // Otherwise the state that spawned it takes it back.
    bool isAutoDestroy = false;

    void Describe(Fields& f);
};

using Projectile = SpawnData;
using ParticleEffect = SpawnData;

// One step of the melee combo.
struct AtkStateData {
    std::string animATK_0 = "Atk_Combo_0", animATK_1 = "Atk_Combo_7";
    std::string animATK_2 = "Atk_Combo_2", animATK_3 = "Atk_Combo_3";
    float spdMax = 0;
    SoundIndex atkSound = SoundIndex::None;
    float friction = 0, moveTime = 0, endTime = 0;
    // From then on the next command is taken.
    float changeTime = 0;

    void Describe(Fields& f);
};

// The teleport attack.
struct DashStateData {
    float waitTime = 0, changeTime = 0, endTime = 0;
    float kiCost = 0;

    void Describe(Fields& f);
};

struct ChargeEnergyData {
    // KI a second.
    float recoverySpd = 0;
    float waitTime = 0, tranformTime = 0;

    void Describe(Fields& f);
};

struct CounterStateData {
    float spd = 0, moveTime = 0;
    // The factor by which the speed shrinks each frame.
    float friction = 0;
    float endTime = 0, counterTime = 0;
    std::vector<Projectile> projectile;
    std::vector<ParticleEffect> particleFx;

    void Describe(Fields& f);
};

// The ki blast, whose two animations take turns.
struct NormalMoveData {
    Projectile projectile;
    ParticleEffect particleFx;
    std::string anim0 = "Normal_Skill_0", anim1 = "Normal_Skill_1";
    float endTime = 0, kiCost = 0;

    void Describe(Fields& f);
};

// The strong attack, which ends at endMoveTime when it misses and at endAtkTime when it connects.
struct SuperMoveData {
    SoundIndex pushSound = SoundIndex::None, atkSound = SoundIndex::None;
    float moveTime = 0, endMoveTime = 0, endAtkTime = 0;
    float spdMax = 0, friction = 0;

    void Describe(Fields& f);
};

// What the ultimate and the ultra move have in common.
struct SkillMoveData {
    Projectile projectile;
    std::vector<ParticleEffect> prepareFx, auraFx;
    std::string anim;
    float endTime = 0, chargeEnergyTime = 0;
    // The push that this fighter gives its beam in a clash.
    float pushSpeed = 0;
    float kiCost = 0;
    // The fighter steps to flashDelta from the opponent before it fires.
    bool flash = false;
    float flashTime = 0, flashDelta = 10;
    float zoomSize = 0;

    void Describe(Fields& f);
};

struct UltimateMoveData : SkillMoveData {
    UltimateMoveData() { anim = "Skill_Ultimate_1"; }
};

struct UltraMoveData : SkillMoveData {
    bool rightProjectile = false;

    void Describe(Fields& f);
};

}  // namespace gm
