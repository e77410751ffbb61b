/*
 * Keeps a hero's progress under stored keys that begin with its saveKey, and picks the level caps,
 * pictures and bonuses that follow from it. The row holds no copy of the progress: the getters
 * read the stored numbers again, and the operations that change progress start from what those
 * getters return. Level and rank-ups are read within the row's own limits, so a list that goes by
 * rank needs an entry for the last rank too.
 */
#include "core/heroes/HeroDataRecord.h"

#include <algorithm>

#include "core/match/Selection.h"
#include "core/player/StoredInt.h"
#include "engine/data/Fields.h"

namespace gm {

namespace {

StoredInt StoredLevel(const HeroDataRecord& hero) { return {hero.saveKey + "level"}; }
StoredInt StoredUnlock(const HeroDataRecord& hero) { return {hero.saveKey + "unlock", hero.isUnockDefault}; }
StoredInt StoredRankUps(const HeroDataRecord& hero) { return {hero.saveKey + ".rankuped"}; }

// The empty name is static because callers get a reference, which must outlive this call. Just the
// upper end is checked, so the index must not be negative.
const std::string& PictureOrNone(const std::vector<std::string>& pictures, int index) {
    static const std::string none;
    return index < std::ssize(pictures) ? pictures[index] : none;
}

}  // namespace

// The tutorial fight ignores the stored level, so damage and features there don't depend on
// progress.
int HeroDataRecord::getLevel() const {
    return TutorialState::isTutorial ? MaxLevel_UpRank : StoredLevel(*this).Within(0, MaxLevel);
}

void HeroDataRecord::AddLevel() const { StoredLevel(*this).Set(getLevel() + 1); }

bool HeroDataRecord::getUnlocked() const { return StoredUnlock(*this).IsOn(); }

void HeroDataRecord::setUnlocked() const { StoredUnlock(*this).Set(1); }

int HeroDataRecord::getRank_Upped() const { return StoredRankUps(*this).Within(0, getMaxRank_Upped()); }

void HeroDataRecord::OnUpRank() const { StoredRankUps(*this).Set(NextRankUps()); }

// At the last rank this stays put, so OnUpRank then stores the same number again.
int HeroDataRecord::NextRankUps() const { return std::min(getRank_Upped() + 1, getMaxRank_Upped()); }

// With MaxLevel 34, MaxLevel_UpRank 20 and the default caps, 0 rank-ups give 30, 1 gives min(40,
// 35) = 35, and 2, the last rank, gives 35 without looking at the caps.
int HeroDataRecord::TopLevel(int rankUps) const {
    if (rankUps >= getMaxRank_Upped()) return getMaxLevel_1();
    return std::min(rankup.MAX_LEVELUP.at(rankUps), MaxLevel + 1);
}

const std::string& HeroDataRecord::getLevelData() const {
    return useLevelDataWithRank ? levelDataWithRanks.at(getRank_Upped()) : levelData;
}

const std::string& HeroDataRecord::getSprite(bool isSkipLock) const {
    if (getUnlocked()) return sprite_avatar.at(getRank_Upped());
    return isSkipLock ? sprite_avatar.at(0) : spriteLocked;
}

// The tutorial shows the first portrait even of an unlocked hero, but just when the lock is
// skipped.
const std::string& HeroDataRecord::getSprite2(bool isSkipLock) const {
    if (isSkipLock && (TutorialState::isTutorial || !getUnlocked())) return sprite_avatar2.at(0);
    return getUnlocked() ? sprite_avatar2.at(getRank_Upped()) : spriteLocked2;
}

const std::string& HeroDataRecord::OnGetAvatarRankCurrent() const {
    return PictureOrNone(sprite_avatar2, getRank_Upped());
}

// Adds 1 without the limit of NextRankUps, so past the end of the list the result is empty instead
// of the current portrait.
const std::string& HeroDataRecord::OnGetAvatarRankNext() const {
    return PictureOrNone(sprite_avatar2, getRank_Upped() + 1);
}

float HeroDataRecord::AddFeatures(float sum, Option option, bool forAllHeroes) const {
    // Level_Require counts from 1 and getLevel from 0: a stored level of 4 reaches a feature that
    // requires 5.
    const int shownLevel = getLevel() + 1;
    for (const FeatureAtLevel& each : feature_atlevel) {
        // Stopping here relies on the ascending order; a lower requirement after a higher one
        // would be passed over.
        if (each.Level_Require > shownLevel) break;
        if (each.idOption == option && each.isAllHeroes == forAllHeroes) sum += each.percent;
    }
    return sum;
}

void HeroDataRecord::FeatureAtLevel::Describe(Fields& f) {
    f("feature", feature);
    f("idOption", idOption);
    f("percent", percent);
    f("isAllHeroes", isAllHeroes);
    f("Level_Require", Level_Require);
}

void HeroDataRecord::ButtonSkillSprite::Describe(Fields& f) {
    f("normal", normal);
    f("locked", locked);
    f("locked_LV", locked_LV);
}

void HeroDataRecord::Rankup::Describe(Fields& f) {
    f("MAX_LEVELUP", MAX_LEVELUP);
    f("MAX_KI", MAX_KI);
    f("StoneRequire", StoneRequire);
}

void HeroDataRecord::Describe(Fields& f) {
    f("name", name);
    f("saveKey", saveKey);
    f("levelData", levelData);
    f("skin_name", skin_name);
    f("useLevelDataWithRank", useLevelDataWithRank);
    f("levelDataWithRanks", levelDataWithRanks);
    f("feature_atlevel", feature_atlevel);
    f("spriteLocked", spriteLocked);
    f("spriteLocked2", spriteLocked2);
    f("sprite_avatar", sprite_avatar);
    f("sprite_avatar2", sprite_avatar2);
    f("btnUltraSprite", btnUltraSprite);
    f("ranks", ranks);
    f("MaxLevel", MaxLevel);
    f("MaxLevel_UpRank", MaxLevel_UpRank);
    f("isUnockDefault", isUnockDefault);
    f("rankup", rankup);
}

}  // namespace gm
