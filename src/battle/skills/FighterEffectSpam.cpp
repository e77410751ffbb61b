/*
 * Spawns a fighter's effects and colours them by its element. Init must come first, as it finds
 * the nodes and the pool that the rest use. Short effects come from the pool and are not tracked
 * here; auras are also kept in objectSpawn until DropAuras returns them. Effects that must move
 * with the fighter are instead instantiated under its first child and bypass the pool.
 */
#include "battle/skills/FighterEffectSpam.h"

#include "battle/fighters/InGameManager.h"
#include "battle/skills/Energy.h"
#include "core/heroes/CharacterInfo.h"
#include "engine/data/Fields.h"
#include "engine/scene/Pool.h"
#include "shell/audio/AudioHandle.h"

namespace gm {
namespace {

constexpr float FlareSeconds = 0.3f;

}  // namespace

void FighterEffectItem::Describe(Fields& f) {
    f("prefab", prefab);
    f("offset", offset);
}

void FighterEffectSpam::Describe(Fields& f) {
    f("auraPrefab", auraPrefab);
    f("chargeKiGround1Prefab", chargeKiGround1Prefab);
    f("chargeKiGround2Prefab", chargeKiGround2Prefab);
    f("tranformAuraPrefab", tranformAuraPrefab);
    f("superAuraFx", superAuraFx);
    f("jumpFXPrefab", jumpFXPrefab);
    f("moveFXPrefab", moveFXPrefab);
    f("smokeFXPrefab", smokeFXPrefab);
    f("groundSmash", groundSmash);
    f("blockFxPrefab", blockFxPrefab);
    f("teleportFxPrefab", teleportFxPrefab);
    f("effectScaleSize", effectScaleSize);
}

void FighterEffectSpam::Init() {
    fighter_ = node->Get<BaseCharacter>();
    _trans = &node->Child(0);
    _spriteTrans = _trans->Find("SPRITE");
    effectPool = Pool::Named(InGameManager::EffectPoolName);
    // superAuraFx is left out because it is instantiated under the fighter and not spawned from
    // the pool.
    for (const auto* item :
         {&auraPrefab, &tranformAuraPrefab, &chargeKiGround1Prefab, &chargeKiGround2Prefab, &jumpFXPrefab,
          &smokeFXPrefab, &moveFXPrefab, &groundSmash, &blockFxPrefab, &teleportFxPrefab})
        AddNewPrefab(item->prefab, 1);
}

void FighterEffectSpam::AddNewPrefab(const Template& prefab, int preloadAmount, int /*limitAmount*/) {
    if (prefab) effectPool->Preload(prefab, preloadAmount);
}

Node* FighterEffectSpam::SpawnPrefab(const Template& prefab, Vec2 position, float rotation) {
    Node* instance = prefab ? effectPool->Spawn(prefab, position, rotation) : nullptr;
    // Tinted on each spawn, since a pooled instance may still carry the colours of its last use.
    if (instance) EnergyTint::Apply(*instance, ElementColor());
    return instance;
}

void FighterEffectSpam::DespawnPrefab(Node& instance) { effectPool->Despawn(instance); }

void FighterEffectSpam::Despawn(Node& instance, float seconds) { effectPool->Despawn(instance, seconds); }

void FighterEffectSpam::DespawnPrefabs(std::span<const Ref<Node>> instances) {
    // Entries can be empty: ShowAura stores what SpawnAtOffset returns, which is null for an unset
    // prefab.
    for (const Ref<Node>& instance : instances)
        if (instance) DespawnPrefab(*instance);
}

void FighterEffectSpam::ShowAura(bool isShow, bool isOnGround, Color color) {
    if (!isShow) {
        fighter_->audioHandle->StopSoundSmooth(SoundIndex::KI_CHARGE_LOOP);
        DropAuras();
        return;
    }
    fighter_->PlaySound(SoundIndex::KI_CHARGE_START);
    fighter_->PlaySound(SoundIndex::KI_CHARGE_LOOP);
    HoldAura(auraPrefab, color);
    if (!isOnGround) return;
    // Held with the aura, so that hiding it takes them back too. They keep the element's colour,
    // as the colour passed in goes to the aura alone.
    objectSpawn.push_back(SpawnAtOffset(chargeKiGround1Prefab));
    objectSpawn.push_back(SpawnAtOffset(chargeKiGround2Prefab));
}

// Both kinds of aura share objectSpawn, so hiding one kind drops the other as well.
void FighterEffectSpam::ShowAuraTranform(bool isShow, Color color) {
    if (isShow)
        HoldAura(tranformAuraPrefab, color);
    else
        DropAuras();
}

void FighterEffectSpam::ActiveSuperAuraFX() { AttachCopy(superAuraFx); }

void FighterEffectSpam::ActiveTransformAuraFx() {
    // The test covers an unset prefab, for which AttachCopy returns null.
    After(FlareSeconds, [flare = Ref(AttachCopy(tranformAuraPrefab))] {
        if (flare) flare->Destroy();
    });
}

void FighterEffectSpam::SpawnJumpFX() {
    fighter_->PlaySound(SoundIndex::JUMP);
    SpawnAtOffset(jumpFXPrefab);
}

void FighterEffectSpam::SpawnMoveFX(bool isFlip) {
    Node* dust = SpawnAtOffset(moveFXPrefab);
    if (dust && isFlip) dust->scale.x = -dust->scale.x;
}

void FighterEffectSpam::SpawnSmokeFX() { SpawnAtOffset(smokeFXPrefab); }

void FighterEffectSpam::SpawnGroundSmashFX() { SpawnAtOffset(groundSmash); }

void FighterEffectSpam::SpawnTeleportFX() { SpawnAtOffset(teleportFxPrefab); }

void FighterEffectSpam::SpawnBlockFX(Vec2 position) {
    SpawnPrefab(blockFxPrefab.prefab, position, AngleOf(fighter_->Position() - position));
}

// A fighter that leaves a survival chain takes its auras along.
void FighterEffectSpam::Destroyed() {
    // effectPool is unset if Init has not run, and then there are no auras to return.
    if (effectPool) DropAuras();
}

Node* FighterEffectSpam::SpawnAtOffset(const FighterEffectItem& item) {
    return SpawnPrefab(item.prefab, CalculatorSpawnPosition(item.offset));
}

void FighterEffectSpam::HoldAura(const FighterEffectItem& aura, Color color) {
    // Placed at the sprite rather than at the item's offset, with the rotation of this moment; it
    // is not attached and does not follow.
    Node* instance = SpawnPrefab(aura.prefab, _spriteTrans->WorldPosition(), _trans->rotation);
    if (!instance) return;
    // Replaces the element's colour that SpawnPrefab has just applied.
    EnergyTint::Apply(*instance, color);
    instance->scale *= effectScaleSize;
    objectSpawn.push_back(instance);
}

void FighterEffectSpam::DropAuras() {
    DespawnPrefabs(objectSpawn);
    // Cleared so that a second call cannot return the same instances again.
    objectSpawn.clear();
}

Node* FighterEffectSpam::AttachCopy(const FighterEffectItem& item) {
    Node* copy = item.prefab.Instantiate(_trans.Get());
    if (!copy) return nullptr;
    EnergyTint::Apply(*copy, ElementColor());
    // Relative to the parent, so the copy keeps its offset as the fighter moves.
    copy->position = item.offset;
    copy->scale *= effectScaleSize;
    return copy;
}

// Read afresh on each call, so a change of power data shows from the next effect on.
Color FighterEffectSpam::ElementColor() const { return fighter_->currentPowerData().elementColor; }

GM_COMPONENT(FighterEffectSpam);

}  // namespace gm
