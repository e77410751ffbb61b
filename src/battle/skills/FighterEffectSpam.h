#pragma once

#include <span>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace gm {

class BaseCharacter;
class Pool;

// An effect, and its place in the frame of the fighter's body.
struct FighterEffectItem {
    Template prefab;
    Vec2 offset{0, 0};

    void Describe(Fields& f);
};

// A fighter's effect spawner. Every effect and skill comes from the battle's shared pool through it, in the colour of
// the fighter's element.
class FighterEffectSpam : public Component {
public:
    void Describe(Fields& f) override;

    // Once, when the fighter is built.
    void Init();
    // Makes instances ahead of the fight. The first registration of a template counts, and a pool has no limit.
    void AddNewPrefab(const Template& prefab, int preloadAmount, int limitAmount = 0);
    // Null for an empty template.
    Node* SpawnPrefab(const Template& prefab, Vec2 position = {0, 0}, float rotation = 0);
    void DespawnPrefab(Node& instance);
    void Despawn(Node& instance, float seconds);
    void DespawnPrefabs(std::span<const Ref<Node>> instances);

    // Hiding either of the two auras takes away both.
    void ShowAura(bool isShow, bool isOnGround, Color color);
    void ShowAuraTranform(bool isShow, Color color);
    // The mark of a power-up, which stays for the rest of the fight.
    void ActiveSuperAuraFX();
    // The brief flare at the start of a fight.
    void ActiveTransformAuraFx();

    void SpawnJumpFX();
    void SpawnMoveFX(bool isFlip);
    void SpawnSmokeFX();
    void SpawnGroundSmashFX();
    void SpawnTeleportFX();
    // Where this fighter's blow was guarded.
    void SpawnBlockFX(Vec2 position);

private:
    void Destroyed() override;

    Vec2 CalculatorSpawnPosition(Vec2 offset) const { return _trans->LocalToWorld() * offset; }
    Node* SpawnAtOffset(const FighterEffectItem& item);
    void HoldAura(const FighterEffectItem& aura, Color color);
    void DropAuras();
    Node* AttachCopy(const FighterEffectItem& item);
    Color ElementColor() const;

    FighterEffectItem auraPrefab, chargeKiGround1Prefab, chargeKiGround2Prefab, tranformAuraPrefab, superAuraFx;
    FighterEffectItem jumpFXPrefab, moveFXPrefab, smokeFXPrefab, groundSmash, blockFxPrefab, teleportFxPrefab;
    Vec2 effectScaleSize{1, 1};

    Ref<BaseCharacter> fighter_;
    Ref<Node> _trans, _spriteTrans;
    Ref<Pool> effectPool;
    // The auras on show, with their ground effects.
    std::vector<Ref<Node>> objectSpawn;
};

}  // namespace gm
