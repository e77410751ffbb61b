#pragma once

#include <array>
#include <optional>

#include "core/heroes/HitData.h"
#include "core/heroes/MoveData.h"
#include "core/tables/GameConfig.h"

namespace gm {

// A fighter's data for one power level, and the formulas that grow it into the stats of a fight.
struct CharacterInfo {
    std::string fighterName;
    // The hero whose features and rank-ups apply.
    int ID = 0;
    std::string animatorController;
    int maxHP = 0;
    int def = 0;
    float coolDownZobri = 5, coolDownUltra = 10;
    Vec2 moveSpd{0, 0};
    Color kiColor, ghostColor;
    // Of its skills and sparks: the KI colour as the data gives it, which for a hero the battle replaces by the rank's.
    Color elementColor;
    std::string animIdle = "idle_3_1";
    NormalMoveData normalMoveData;
    UltimateMoveData ultimateMoveData;
    UltraMoveData ultraMoveData;
    SuperMoveData superMoveData;
    ChargeEnergyData chargeEnergyData;
    std::array<AtkStateData, GameConfig::MAX_ATK_COMBO> atkData;
    CounterStateData counterStateData;
    DashStateData dashStateData;
    std::vector<HitData> hitDataList;
    std::vector<SoundData> soundData;

    // The <fighter> of that name in any file of assets/CharacterInfo/; see docs/data.md. A missing one is logged.
    static std::optional<CharacterInfo> Load(std::string_view name);
    static std::optional<CharacterInfo> LoadHero(const std::string& levelData) { return Load("Hero/" + levelData); }
    static std::optional<CharacterInfo> LoadOpponent(const std::string& levelData) { return Load("AI_" + levelData); }

    // The player's stats, at a hero level counted from 0.
    int getMaxHP(int level) const;
    int getMaxHP_NextRank(int level) const;
    float getMaxKI() const;
    float getMoveSpeed_X(int level) const { return HeroSpeed(moveSpd.x, level); }
    float getMoveSpeed_Y(int level) const { return HeroSpeed(moveSpd.y, level); }
    int totalMoveSpeed(int level) const;
    int totalDamage(int level) const;
    int totalDamage_NextRank(int level) const;
    float getCoolDownZobri(int /*level*/) const { return coolDownZobri; }
    float getCoolDownUltra(int /*level*/) const { return coolDownUltra; }

    // The opponent's stats, at the chosen campaign level or the tournament's round.
    int getMaxHP_NPC() const;
    float getMaxKI_NPC() const;
    float getMoveSpeed_X_NPC() const;
    float getMoveSpeed_Y_NPC() const;

    void Describe(Fields& f);

private:
    int HeroHP(int level, int rankUps) const;
    float HeroSpeed(float base, int level) const;
};

}  // namespace gm
