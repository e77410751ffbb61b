/*
 * Fills a hero's card from its table record and the player's fragment count. OnShow may be called
 * again for another hero, but it leaves the selection mark as OnSelectedCard last set it.
 */
#include "shell/widgets/CardHero.h"

#include "core/match/MatchState.h"
#include "core/player/DataManager.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gm {

void CardHero::Describe(Fields& f) {
    f("imgAvatar", imgAvatar);
    f("imgBackground", imgBackground);
    f("txtName", txtName);
    f("objSelect", objSelect);
    fragments_.Describe(f);
}

void CardHero::OnShow(int hero) {
    const HeroDataRecord& record = ConfigDataManager::Hero(hero);
    SetActive(true);
    index_fighter = hero;
    // Measured against one conversion, not the cost of an upgrade as in InforHero: 3 fragments
    // read 3/5.
    fragments_.Show(DataManager::GetFragment(hero), FragmentsPerConversion);
    imgBackground->SetPicture(MatchState::Current().spriteBluprintCardBg.at(static_cast<int>(record.getRank())));
    imgAvatar->SetPicture(record.getSprite2(true));
    txtName->SetText(record.name);
}

GM_COMPONENT(CardHero);

}  // namespace gm
