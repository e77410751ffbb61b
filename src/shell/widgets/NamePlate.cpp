/*
 * Puts an upper-cased name and a rank's badge on a plate; given a hero number, it takes both from
 * that hero's record.
 */
#include "shell/widgets/NamePlate.h"

#include "core/match/MatchState.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/data/Fields.h"
#include "engine/text/StringExtensions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gm {

void NamePlate::Describe(Fields& f) {
    f("txtName", txtName);
    f("imgRank", imgRank);
    f.Optional("txtLevel", txtLevel);
}

void NamePlate::Show(std::string_view name, ERank rank) {
    txtName->SetText(StringExtensions::ToUpper(name));
    imgRank->SetPicture(MatchState::Current().spriteRanks.at(static_cast<int>(rank)));
}

void NamePlate::ShowHero(int hero) {
    const HeroDataRecord& record = ConfigDataManager::Hero(hero);
    Show(record.name, record.getRank());
    // The shown level is one above the stored one, so 0 reads Lv.1. Describe lets a plate come
    // without this text.
    if (txtLevel) txtLevel->SetText("Lv." + std::to_string(record.getLevel() + 1));
}

GM_COMPONENT(NamePlate);

}  // namespace gm
