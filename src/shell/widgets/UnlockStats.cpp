/*
 * Fills the rows of a hero's bonus list. OnShow pairs each row with the bonus at the same index in
 * the hero's record, decides whether the hero's level has reached it, and hands the result to the
 * row's SetData. That switches the row between its locked and unlocked looks, and between the
 * texts for one hero and for all.
 */
#include "shell/widgets/UnlockStats.h"

#include "core/tables/ConfigDataManager.h"
#include "engine/data/Fields.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gm {
namespace {

std::string DescriptionOf(const HeroDataRecord::FeatureAtLevel& bonus) {
    // A percent of zero or below marks a bonus whose text takes no number.
    if (bonus.percent <= 0) return Localization::Get(bonus.feature);
    // Six digits, so that 0.15 reads 15 and not 15.000001.
    return Localization::Format(bonus.feature, fmt::format("{:g}%", bonus.percent * 100));
}

}  // namespace

void LevelStats::Describe(Fields& f) {
    f("txtDescNormal", txtDescNormal);
    f("txtDescAll", txtDescAll);
    f("txtLevel", txtLevel);
    f("txtAllHeroes", txtAllHeroes);
    f("objLock", objLock);
    f("objUnlock", objUnlock);
    f("objTextNormal", objTextNormal);
    f("objTextAll", objTextAll);
    f("imgBG", imgBG);
}

void LevelStats::SetData(std::string_view description, int level, bool locked, bool allHeroes,
                         std::string_view background) {
    imgBG->SetPicture(background);
    (allHeroes ? txtDescAll : txtDescNormal)->SetText(description);
    if (allHeroes) txtAllHeroes->SetKey("Heroes.AllHeroes");
    txtLevel->SetText(fmt::format("Lv.{}", level));
    objLock->SetActive(locked);
    objUnlock->SetActive(!locked);
    objTextAll->SetActive(allHeroes);
    objTextNormal->SetActive(!allHeroes);
}

void UnlockStats::Describe(Fields& f) {
    f("spriteBG", spriteBG);
    f("levelStats", levelStats);
}

void UnlockStats::OnShow(int hero) {
    // Kept so that OnShow without an argument can show the same hero again.
    idHero = hero;
    const HeroDataRecord& record = ConfigDataManager::Hero(hero);
    for (size_t row = 0; row < levelStats.size(); ++row) {
        // A record needs at least as many bonuses as the list has rows, or at throws.
        const HeroDataRecord::FeatureAtLevel& bonus = record.feature_atlevel.at(row);
        // The stored level is one below the shown one: a bonus for level 5 opens at a stored 4, as
        // 4 + 1 is no longer below 5.
        const bool locked = record.getLevel() + 1 < bonus.Level_Require;
        levelStats[row]->SetData(DescriptionOf(bonus), bonus.Level_Require, locked, bonus.isAllHeroes,
                                 spriteBG.at(locked ? 0 : 1));
    }
}

GM_COMPONENT(LevelStats);
GM_COMPONENT(UnlockStats);

}  // namespace gm
