/*
 * Builds the contents of each kind of pack as a parameter object for the grant dialog. Fixed packs
 * and the chapter rows come from one table, loaded at first use and shared by the builders, while
 * OnGetValue takes its amounts from the caller. Each call returns a copy of its own with booked
 * still false, so storing one pack leaves the table and other packs alone.
 */
#include "store/offers/BuyPackDialogParams.h"

#include "engine/data/Fields.h"

namespace gm {
namespace {

using enum BuyPackDialogParams::TypeItem;

struct Pack {
    std::vector<BuyPackDialogParams::PackData> items;

    void Describe(Fields& f) { f("items", items); }
};

// It holds as many free revivals as keys.
struct KeyPack {
    int keys = 0, gems = 0, coins = 0;

    void Describe(Fields& f) {
        f("keys", keys);
        f("gems", gems);
        f("coins", coins);
    }
};

struct StorePacks {
    Pack gemPack, removeAdsPack, starterPack;
    std::vector<KeyPack> keyPacks;

    void Describe(Fields& f) {
        f("gemPack", gemPack);
        f("removeAdsPack", removeAdsPack);
        f("starterPack", starterPack);
        f("keyPacks", keyPacks);
    }
};

const StorePacks& Packs() {
    // The static is initialised on the first call and lives until the program ends, so the
    // references handed out stay valid.
    static const StorePacks packs = LoadRecord<StorePacks>("data/StorePacks.json").value();
    return packs;
}

}  // namespace

void BuyPackDialogParams::PackData::Describe(Fields& f) {
    f("item", item);
    f("value", value);
    f("id", id);
}

BuyPackDialogParams BuyPackDialogParams::OnGetPackKey(std::string location, int chapter) {
    const std::vector<KeyPack>& rows = Packs().keyPacks;
    // With three rows, chapters 3 and -1 both take row 2. The table needs at least one row, as
    // back() has no meaning on an empty vector.
    const auto [keys, gems, coins] = chapter >= 0 && chapter < std::ssize(rows) ? rows[chapter] : rows.back();
    // The order sets which card shows which item. Keys are used twice, so a row with 2 keys also
    // gives 2 revivals.
    return {std::move(location), {{EPIC_KEY, keys}, {GEM, gems}, {COIN, coins}, {FREE_REVIVAL, keys}}};
}

BuyPackDialogParams BuyPackDialogParams::OnGetPackGem(std::string location) {
    return {std::move(location), Packs().gemPack.items};
}

BuyPackDialogParams BuyPackDialogParams::OnGetPackRemoveAds(std::string location) {
    return {std::move(location), Packs().removeAdsPack.items};
}

BuyPackDialogParams BuyPackDialogParams::OnGetStarterPack(std::string location) {
    return {std::move(location), Packs().starterPack.items};
}

BuyPackDialogParams BuyPackDialogParams::OnGetValue(std::string location, int gem, int coin) {
    std::vector<PackData> items{{GEM, gem}, {COIN, coin}};
    // A gem amount of 0 with 500 coins leaves one entry; if neither is above zero the list is
    // empty.
    std::erase_if(items, [](const PackData& each) { return each.value <= 0; });
    return {std::move(location), std::move(items)};
}

}  // namespace gm
