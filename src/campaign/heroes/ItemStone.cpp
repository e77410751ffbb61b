/*
 * Draws one stone card and reports taps on it. A card either looks up the player's own count for
 * its level, or is told a level and a count by the panel that owns it. A tap goes out through the
 * shared MergeSplitStone::OnSelected notice with the card's present ID.
 */
#include "campaign/heroes/ItemStone.h"

#include "campaign/heroes/MergeSplitStone.h"
#include "core/match/MatchState.h"
#include "core/player/DataManager.h"
#include "engine/data/Fields.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/audio/AudioManager.h"

namespace gm {

void ItemStone::Describe(Fields& f) {
    f("ID", ID);
    f("imgAvatar", imgAvatar);
    f("imgBackground", imgBackground);
    f("txtValue", txtValue);
    f("txtName", txtName);
    f("objSelect", objSelect);
    f("objFilled", objFilled);
    f("spriteReset", spriteReset);
    f.Handler("OnClickButton", this, &ItemStone::OnClickButton);
}

void ItemStone::OnShow() {
    const int held = DataManager::I().GetStone(ID);
    OnShow(ID, held);
    // A count of zero still leaves the card visible; a negative one hides it.
    SetActive(held >= 0);
}

void ItemStone::OnShow(int level, int count) {
    const MatchState& match = MatchState::Current();
    ID = level;
    objFilled->SetActive(true);
    // Backgrounds are ordered by rank and the stones start at rank B, so level 0 takes B's picture
    // and level 2 the one two places after it.
    imgBackground->SetPicture(match.spriteBluprintCardBg.at(static_cast<int>(ERank::B) + level));
    imgAvatar->SetPicture(match.spritesStone.at(level));
    txtValue->SetNumber(count);
    txtName->SetText(fmt::format("{} {}", Localization::Get("Other.Soul"), level + 1));
}

void ItemStone::OnReset() {
    // A tap on an emptied card now sends Empty, which the panel ignores.
    ID = Empty;
    objFilled->SetActive(false);
    imgBackground->SetPicture(spriteReset);
}

void ItemStone::OnClickButton() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    MergeSplitStone::OnSelected(ID);
}

GM_COMPONENT(ItemStone);

}  // namespace gm
