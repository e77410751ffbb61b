#pragma once

#include "core/heroes/SoundData.h"
#include "engine/scene/Template.h"

namespace gm {

enum class HitDataIndexName {
    NONE,
    ATK_COMBO_1,
    ATK_COMBO_2,
    ATK_COMBO_3,
    ATK_COMBO_4,
    NORMAL_MOVE,
    ULTIMATE_MOVE_0,
    SUPER_ATK_1,
    SUPER_ATK_2,
    SUPER_ATK_PUSH,
    DASH_ATK,
    COUNTER,
    COUNTER_ATK,
    ULTIMATE_MOVE_1,
    ULTIMATE_MOVE_LOSE,
    ULTRA_MOVE
};

// Only a Broken hit gets through a guard.
enum class HitType { Normal, Hard, Broken };

// A hit without direction neither shakes the camera nor vibrates.
enum class HitDirection { Horizontal, Vertical, None };

// One kind of hit: its damage, and how the receiver reacts.
struct HitData {
    HitDataIndexName index = HitDataIndexName::NONE;
    HitType hitType = HitType::Normal;
    HitDirection hitDirection = HitDirection::Horizontal;
    // The base damage.
    int dame = 0;
    Template hitFx;
    SoundIndex hitSound = SoundIndex::None;
    // The knock-back's first speed, and the share of its speed that it loses each second.
    float pushForce = 0, friction = 0;
    float stunTime = 0, moveTime = 0;
    bool canCounter = false;
    // The attacker treats a guarded hit as landed.
    bool canBreakBlock = false;

    // The damage when the hero ID deals the hit at that level.
    int getDamage(int level, int ID) const;
    int getDamage_NextRank(int level, int ID) const;
    // The damage when the opponent deals it. It grows with the campaign, or follows the player's in the tournament.
    int getDamage_NPC() const;

    void Describe(Fields& f);

private:
    int DamageAt(int level, int ID, int rankUps) const;
};

}  // namespace gm
