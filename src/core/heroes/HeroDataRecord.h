#pragma once

#include <string>
#include <vector>

#include "core/tables/GameEnums.h"

namespace gm {

class Fields;

// A hero's row of the hero table, and the way to that hero's stored progress. The row itself never changes,
// so even the operations that store progress are const. Lists that go by rank are indexed by the rank-ups done.
struct HeroDataRecord {
    enum class Option { Ultimate_Skill, Damge, HP, Speed, KI };

    // A bonus that the hero earns at a level, counted from 1.
    struct FeatureAtLevel {
        // A text key.
        std::string feature;
        Option idOption = Option::Ultimate_Skill;
        // The share of the base value that is added.
        float percent = 0;
        bool isAllHeroes = false;
        int Level_Require = 0;

        void Describe(Fields& f);
    };

    // The hero's own pictures for the ultra button; an empty name leaves the button's.
    struct ButtonSkillSprite {
        std::string normal, locked, locked_LV;

        void Describe(Fields& f);
    };

    struct Rankup {
        std::vector<int> MAX_LEVELUP{30, 40, 50, 50, 50};
        std::vector<int> MAX_KI{150, 200, 250, 300, 350};
        std::vector<int> StoneRequire{10, 20, 30, 40, 50};

        void Describe(Fields& f);
    };

    std::string name, saveKey;
    // The hero's fighter data is "CharacterInfo/Hero/" + this name.
    std::string levelData;
    std::vector<std::string> skin_name;
    bool useLevelDataWithRank = false;
    std::vector<std::string> levelDataWithRanks;
    // In ascending order of level.
    std::vector<FeatureAtLevel> feature_atlevel;
    std::string spriteLocked, spriteLocked2;
    std::vector<std::string> sprite_avatar, sprite_avatar2;
    ButtonSkillSprite btnUltraSprite;
    std::vector<ERank> ranks;
    int MaxLevel = 0;
    // A tenth of it is the number of rank-ups possible. It is also the hero's level in the tutorial fight.
    int MaxLevel_UpRank = 0;
    bool isUnockDefault = false;
    Rankup rankup;

    // Counted from 0.
    int getLevel() const;
    void AddLevel() const;
    bool getUnlocked() const;
    void setUnlocked() const;
    int getRank_Upped() const;
    int getMaxRank_Upped() const { return MaxLevel_UpRank / 10; }
    void OnUpRank() const;

    bool isShowUpgrade() const { return getUnlocked() && getLevel() < MaxLevel; }
    bool isShowRankup() const { return isShowUpgrade() && getRank_Upped() < getMaxRank_Upped(); }
    int IDStoneRequire() const { return static_cast<int>(ranks.at(0)) + getRank_Upped() - 1; }
    int ValueStoneRequire() const { return rankup.StoneRequire.at(getRank_Upped()); }

    // At the highest rank, the next rank is that same one.
    ERank getRank() const { return ranks.at(getRank_Upped()); }
    ERank getRankNext() const { return ranks.at(NextRankUps()); }
    ERank getMaxRank() const { return ranks.at(getMaxRank_Upped()); }
    int GetKI_RankCurrent() const { return rankup.MAX_KI.at(getUnlocked() ? getRank_Upped() : 0); }
    int GetKI_RankNext() const { return rankup.MAX_KI.at(NextRankUps()); }
    int getMaxLevel_RankCurrent() const { return rankup.MAX_LEVELUP.at(getRank_Upped()); }
    int getMaxLevel_RankNext() const { return rankup.MAX_LEVELUP.at(NextRankUps()); }
    int getMaxLevel_1() const { return MaxLevel + 1; }
    // The highest level, counted from 1, that the hero reaches before the rank-up after this one, or at all at the
    // last rank. A rank's cap is a level as the player counts them, so it is this level itself.
    int getTopLevel_RankCurrent() const { return TopLevel(getRank_Upped()); }
    int getTopLevel_RankNext() const { return TopLevel(NextRankUps()); }

    const std::string& getSkin() const { return skin_name.at(getRank_Upped()); }
    const std::string& getLevelData() const;
    // The bust and the square portrait. Skipping the lock shows a locked hero in its first look.
    const std::string& getSprite(bool isSkipLock = false) const;
    const std::string& getSprite2(bool isSkipLock = false) const;
    // Empty when there is no such portrait.
    const std::string& OnGetAvatarRankCurrent() const;
    const std::string& OnGetAvatarRankNext() const;

    // Adds to the sum the shares of the features reached so far: those for all heroes, or those for this one.
    float AddFeatures(float sum, Option option, bool forAllHeroes) const;

    void Describe(Fields& f);

private:
    int NextRankUps() const;
    int TopLevel(int rankUps) const;
};

}  // namespace gm
