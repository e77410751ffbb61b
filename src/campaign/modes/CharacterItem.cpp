/*
 * Fills one roster slot from a hero's table record, with the rank choosing the card and badge and
 * the unlock state choosing the card set, the tint and the lock.
 */
#include "campaign/modes/CharacterItem.h"

#include "core/match/MatchState.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/data/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gm {

void CharacterItem::Describe(Fields& f) {
    f("img_fighter", img_fighter);
    f("fighterIndex", fighterIndex);
    f.Optional("objLock", objLock);
    f("objActive", objActive);
    f("btnSelect", btnSelect);
    f("imgBackground", imgBackground);
    f("imgRank", imgRank);
    f("_name", _name);
    f("lockedTint", lockedTint);
}

void CharacterItem::ShowData(int hero) {
    // Kept because the roster is reordered, after which a slot's place no longer tells its hero.
    fighterIndex = hero;
    const HeroDataRecord& record = ConfigDataManager::Hero(hero);
    const MatchState& match = MatchState::Current();
    // Used as an index into three picture lists, each of which needs an entry for this rank; at
    // throws if one is too short.
    const int grade = static_cast<int>(record.getRank());
    const bool unlocked = record.getUnlocked();
    imgBackground->SetPicture((unlocked ? match.spritesBG2 : match.spritesBG2_Locked).at(grade));
    imgRank->SetPicture(match.spriteRanks.at(grade));
    img_fighter->SetPicture(record.getSprite2());
    // The default color also clears the tint left from when the hero was locked.
    img_fighter->SetColor(unlocked ? Color{} : lockedTint);
    _name->SetText(record.name);
    if (objLock) objLock->SetActive(!unlocked);
}

void CharacterItem::SetChoosed(bool chosen) { objActive->SetActive(chosen); }

const std::string& CharacterItem::Name() const { return _name->GetText(); }

GM_COMPONENT(CharacterItem);

}  // namespace gm
