#include <utility>

#include "core/player/DataManager.h"
#include "engine/data/Fields.h"
#include "engine/scene/World.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/rewards/OwedReward.h"
#include "store/offers/OfferDialog.h"
#include "store/offers/PackContents.h"

namespace gm {
namespace {

using TypeItem = BuyPackDialogParams::TypeItem;
using PackData = BuyPackDialogParams::PackData;

constexpr float ShowDelay = 0.5f;

// Coins and gems are logged in the shares that fly to the top bar.
void Credit(const PackData& entry, const std::string& location) {
    DataManager& data = DataManager::I();
    switch (entry.item) {
        case TypeItem::COIN: return data.AddKrellInShares(entry.value, location);
        case TypeItem::GEM: return data.AddDiamondInShares(entry.value, location);
        case TypeItem::COMMON_KEY: return data.AddCommonKey(entry.value, location);
        case TypeItem::EPIC_KEY: return data.AddEpicKey(entry.value, location);
        case TypeItem::REMOVE_ADS: return data.UnlockAds();
        case TypeItem::FREE_REVIVAL: return data.AddFreeRevival(entry.value, location);
        case TypeItem::STONE: return data.EarnStone(entry.id, entry.value, location);
        case TypeItem::HERO: return data.AddFragment(entry.id, entry.value, location);
    }
}

// Coins and gems fly from their cards to the top bar, if there are cards and time to watch them.
void Show(const BuyPackDialogParams& pack, const PackContents* cards) {
    const bool flies = cards && !World::IsQuitting();
    DialogManager& dialogs = DialogManager::I();
    for (size_t slot = 0; slot < pack.listData.size(); ++slot) {
        const PackData& entry = pack.listData[slot];
        if (entry.item == TypeItem::COIN) {
            flies ? dialogs.ShowBookedCoin(entry.value, cards->IconPosition(slot), dialogs.vtTargetCoin)
                  : DialogManager::ReleaseHeld(entry.value, 0);
        } else if (entry.item == TypeItem::GEM) {
            flies ? dialogs.ShowBookedDiamond(entry.value, cards->IconPosition(slot), dialogs.vtTargetDiamond)
                  : DialogManager::ReleaseHeld(0, entry.value);
        }
    }
}

// Shows a bought pack, which it stores as it opens, and flies its coins and gems to the top bar half a second later
// or as it closes, whichever comes first.
class BuyPackDialog : public OfferDialog {
    void Describe(Fields& f) override {
        OfferDialog::Describe(f);
        f("contents", contents);
        f.Handler("OnCollect", this, &BuyPackDialog::OnBack);
    }

    void Setup(const DialogParams* dialogParams) override {
        OnGetReward();
        const auto* pack = dynamic_cast<const BuyPackDialogParams*>(dialogParams);
        if (!pack) return Close();
        contents->Show(*pack);
        BuyPackDialogParams shown = *pack;
        if (!shown.booked) BookPack(shown);
        reward_ = OwedReward([pack = std::move(shown), cards = contents] { Show(pack, cards.Get()); });
        OfferDialog::Setup(dialogParams);
    }

    void WalkIn() override {
        After(ShowDelay, [this] { OnGetReward(); });
    }

    void WalkOut() override { OnGetReward(); }

    void OnGetReward() {
        CancelDelayedCalls();
        reward_.Pay();
    }

    Ref<PackContents> contents;
    OwedReward reward_;
};

GM_COMPONENT(BuyPackDialog);

}  // namespace

void BookPack(BuyPackDialogParams& pack) {
    if (std::exchange(pack.booked, true)) return;
    DialogManager& dialogs = DialogManager::I();
    for (const PackData& entry : pack.listData) {
        if (entry.item == TypeItem::COIN) dialogs.coinsToShow += entry.value;
        if (entry.item == TypeItem::GEM) dialogs.gemsToShow += entry.value;
        Credit(entry, pack.location);
    }
    // Fragments are not saved by their grant.
    DataManager::I().SaveGameData();
}

void DeliverPack(const BuyPackDialogParams& pack) {
    BuyPackDialogParams booked = pack;
    BookPack(booked);
    if (World::IsQuitting() || !DialogManager::Show(DialogIndex::PopupBuyPacks, booked)) Show(booked, nullptr);
}

}  // namespace gm
