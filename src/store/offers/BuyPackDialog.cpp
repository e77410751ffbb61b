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

constexpr float GrantDelay = 0.5f;

void Credit(const PackData& entry, const std::string& location) {
    DataManager& data = DataManager::I();
    switch (entry.item) {
        case TypeItem::COIN: return data.AddKrell(entry.value, location);
        case TypeItem::GEM: return data.AddDiamond(entry.value, location);
        case TypeItem::COMMON_KEY: return data.AddCommonKey(entry.value, location);
        case TypeItem::EPIC_KEY: return data.AddEpicKey(entry.value, location);
        case TypeItem::REMOVE_ADS: return data.UnlockAds();
        case TypeItem::FREE_REVIVAL: return data.AddFreeRevival(entry.value, location);
        case TypeItem::STONE: return data.EarnStone(entry.id, entry.value, location);
        case TypeItem::HERO: return data.AddFragment(entry.id, entry.value, location);
    }
}

// Coins and gems fly from their cards to the top bar, if there are cards and time to watch them.
void Grant(const BuyPackDialogParams& pack, const PackContents* cards) {
    const bool flies = cards && !World::IsQuitting();
    for (size_t slot = 0; slot < pack.listData.size(); ++slot) {
        const PackData& entry = pack.listData[slot];
        DialogManager& dialogs = DialogManager::I();
        if (flies && entry.item == TypeItem::COIN) {
            dialogs.OnClaimCoin(entry.value, pack.location, cards->IconPosition(slot), dialogs.vtTargetCoin);
        } else if (flies && entry.item == TypeItem::GEM) {
            dialogs.OnClaimDiamond(entry.value, pack.location, cards->IconPosition(slot), dialogs.vtTargetDiamond);
        } else {
            Credit(entry, pack.location);
        }
    }
}

// Shows a bought pack, and grants it half a second later or as it closes, whichever comes first.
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
        reward_ = OwedReward([pack = *pack, cards = contents] { Grant(pack, cards.Get()); });
        OfferDialog::Setup(dialogParams);
    }

    void WalkIn() override {
        After(GrantDelay, [this] { OnGetReward(); });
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

void DeliverPack(const BuyPackDialogParams& pack) {
    if (World::IsQuitting()) return Grant(pack, nullptr);
    DialogManager::Show(DialogIndex::PopupBuyPacks, pack);
}

}  // namespace gm
