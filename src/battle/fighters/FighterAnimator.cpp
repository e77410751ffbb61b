/*
 * Turns the events of a fighter's skeleton into blows. When a clip raises "Hit", its name selects
 * the hit record, and the attack collider's node is switched on to look for the opponent. Any clip
 * that starts or completes switches the node off again, so an interrupted blow stops reaching.
 */
#include "battle/fighters/FighterAnimator.h"

#include <algorithm>

#include "battle/fighters/BaseCharacter.h"
#include "core/heroes/HitData.h"
#include "engine/animation/Skeleton.h"
#include "engine/base/Log.h"

namespace gm {
namespace {

using enum HitDataIndexName;

// The name must match the clip exactly, so a fighter's variant of a clip needs its own row.
struct Strike {
    std::string_view animation;
    HitDataIndexName hit;
};

// The record with which each animation strikes. The casts strike with their skills instead.
constexpr Strike Strikes[] = {
    {"Atk_Combo_0", ATK_COMBO_1},
    {"Atk_Combo_0-GRIMWALD", ATK_COMBO_1},
    {"Atk_Combo_7", ATK_COMBO_2},
    {"Atk_Combo_2", ATK_COMBO_3},
    {"Atk_Combo_2-GRIMWALD", ATK_COMBO_3},
    {"Atk_Combo_3", ATK_COMBO_4},
    {"Atk_Combo_3-GRIMWALD", ATK_COMBO_4},
    {"Atk_Combo_3-Slenk", ATK_COMBO_4},
    {"Atk_Strong_1", SUPER_ATK_1},
    {"Atk_Strong_Dash", SUPER_ATK_PUSH},
    {"Atk_Combo_1", DASH_ATK},
    {"Atk_Combo_4", DASH_ATK},
    {"Atk_Combo_5", DASH_ATK},
    {"Counter_prepare", COUNTER_ATK},
    {"Normal_Skill_Parvix", NONE},
    {"Normal_Skill_Parvix2", NONE},
    {"Skill_Ultimate_Quoral", NONE},
    {"Skill_Zobri_Quoral", NONE},
    {"Skill_Ultimate-FANGSHIRE", NONE},
    {"Skill_Zobri_FANGSHIRE", NONE},
    {"Skill_Ultimate_Slenk", NONE},
    {"Skill_Ultimate-HESK", NONE},
    {"Skill_Zobri_HESK", NONE},
};

}  // namespace

void FighterAnimator::Created() {
    mSkeletonAnimation = node->GetInChildren<Skeleton>();
    // Every blow that lands flashes the fighter it hits.
    mSkeletonAnimation->flashes = true;
    mAttackCollider = node->FindDeepChild("ATK_COLLIDER");
    mCharacter = node->Get<BaseCharacter>();
    mSkeletonAnimation->eventRaised.Add(this, &FighterAnimator::OnEvent);
    mSkeletonAnimation->started.Add(this, &FighterAnimator::Disarm);
    mSkeletonAnimation->completed.Add(this, &FighterAnimator::Disarm);
}

// Can be called repeatedly with one name without restarting the clip; PlayAny is for a deliberate
// restart.
void FighterAnimator::Play(std::string_view name) {
    if (mSkeletonAnimation->CurrentAnimation() != name) PlayAny(name);
}

void FighterAnimator::PlayAny(std::string_view name) { mSkeletonAnimation->Play(name, name.find("idle") != name.npos); }

void FighterAnimator::ChangeSkin(std::string_view name) { mSkeletonAnimation->SetSkin(name); }

void FighterAnimator::Flash() { mSkeletonAnimation->Flash(); }

void FighterAnimator::OnEvent(std::string_view animation, std::string_view event) {
    if (event != "Hit") return;
    const Strike* strike = std::ranges::find(Strikes, animation, &Strike::animation);
    if (strike == std::end(Strikes)) {
        Log::Debug("{} strikes with the record of the previous blow", animation);
    } else if (strike->hit == NONE) {
        // Returns before the collider is armed, so these clips deal no contact blow.
        return;
    } else {
        // Chosen before the collider is armed, because hitOpponent reads it on contact.
        mCharacter->SetHitDataIndex(strike->hit);
    }
    mAttackCollider->SetActive(true);
}

// Also runs when a new clip starts, which covers a blow cut short before its completion.
void FighterAnimator::Disarm(std::string_view) { mAttackCollider->SetActive(false); }

GM_COMPONENT(FighterAnimator);

}  // namespace gm
