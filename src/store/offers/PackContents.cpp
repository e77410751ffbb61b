/*
 * Lays out a pack on a fixed set of cards, where slot i of each list belongs to entry i of the
 * pack. IconPosition uses the same slot numbers, so a caller can find the icon of an entry after
 * Show.
 */
#include "store/offers/PackContents.h"

#include "core/match/MatchState.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gm {

using TypeItem = BuyPackDialogParams::TypeItem;

void PackContents::Describe(Fields& f) {
    f("cards", cards);
    f("imgIcon", imgIcon);
    f("imgManhghep", imgManhghep);
    f("txtValue", txtValue);
    f("sprites_icon", sprites_icon);
    f("skinsRank", skinsRank);
}

void PackContents::Show(const BuyPackDialogParams& pack) {
    for (size_t slot = 0; slot < cards.size(); ++slot) {
        cards[slot]->SetActive(slot < pack.listData.size());
        // Spare cards are hidden and left as they were. Entries beyond the last card are not
        // drawn.
        if (slot >= pack.listData.size()) continue;
        const auto& entry = pack.listData[slot];
        // The enum value is the index, so skinsRank has to follow the order of TypeItem, from COIN
        // at 0 to HERO at 7.
        cards[slot]->SetPicture(skinsRank.at(static_cast<size_t>(entry.item)));
        imgIcon[slot]->SetPicture(IconOf(entry));
        imgManhghep[slot]->SetEnabled(entry.item == TypeItem::HERO);
        txtValue[slot]->SetText("x" + std::to_string(entry.value));
    }
}

Vec2 PackContents::IconPosition(size_t slot) const { return imgIcon.at(slot)->node->WorldPosition(); }

std::string PackContents::IconOf(const BuyPackDialogParams::PackData& entry) const {
    if (entry.item == TypeItem::STONE) return MatchState::Current().spritesStone.at(entry.id);
    if (entry.item == TypeItem::HERO) return ConfigDataManager::Hero(entry.id).OnGetAvatarRankCurrent();
    // Stones and heroes have returned by now, so sprites_icon needs entries only up to
    // FREE_REVIVAL at 5.
    return sprites_icon.at(static_cast<size_t>(entry.item));
}

GM_COMPONENT(PackContents);

}  // namespace gm
