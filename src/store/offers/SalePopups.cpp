// The popups that sell one of the store's packs outside the store. Each showing takes one from its budget for the day.
#include "core/player/Offers.h"
#include "engine/data/Fields.h"
#include "shell/dialogs/params/StoreParams.h"
#include "store/offers/ChapterPackCard.h"
#include "store/offers/OfferDialog.h"
#include "store/offers/PackContents.h"
#include "store/offers/PriceTag.h"

namespace gm {
namespace {

class OneTimePackPopup : public OfferDialog {
protected:
    OneTimePackPopup(BuyPackDialogParams pack, const StoredInt& budget, const StoredInt& bought)
        : pack_(std::move(pack)), budget_(budget), bought_(bought) {}

private:
    void Describe(Fields& f) override {
        OfferDialog::Describe(f);
        f("contents", contents);
        f("btnBuy", btnBuy);
        f.Handler("OnBuyPackRemoveAds", this, &OneTimePackPopup::OnBuyPackRemoveAds);
    }

    void Setup(const DialogParams* dialogParams) override {
        OfferDialog::Setup(dialogParams);
        budget_.Add(-1);
        contents->Show(pack_);
    }

    void OnBuyPackRemoveAds() {
        btnBuy->Buy([this] {
            if (isShow) Close();
            DeliverPack(pack_);
            bought_.Set(1);
        });
    }

    Ref<PackContents> contents;
    Ref<PriceTag> btnBuy;
    const BuyPackDialogParams pack_;
    const StoredInt &budget_, &bought_;
};

struct PopupRemoveAds : OneTimePackPopup {
    PopupRemoveAds()
        : OneTimePackPopup(BuyPackDialogParams::OnGetPackRemoveAds("PopupRemoveAds"), Offers::RemoveAdsBudget,
                           Offers::RemoveAdsBought) {}
};

struct PopupPackMoney : OneTimePackPopup {
    PopupPackMoney()
        : OneTimePackPopup(BuyPackDialogParams::OnGetPackGem("PopupPackMoney"), Offers::MoneyBudget,
                           Offers::MoneyBought) {}
};

class PopupPackChap1 : public OfferDialog {
    void Describe(Fields& f) override {
        OfferDialog::Describe(f);
        f("objChapter", objChapter);
        f.Handler("OnBuy", this, &PopupPackChap1::OnBuy);
    }

    void Setup(const DialogParams* dialogParams) override {
        OfferDialog::Setup(dialogParams);
        if (const auto* params = dynamic_cast<const PopupPackChapterParams*>(dialogParams)) chapter = params->chapter;
        Offers::ChapterBudget(chapter).Add(-1);
        objChapter->Show(chapter);
    }

    void OnBuy() {
        objChapter->Buy("PopupPackChap1", [this] {
            Offers::ChapterBudget(chapter).Set(0);
            if (isShow) Close();
        });
    }

    Ref<ChapterPackCard> objChapter;
    int chapter = 0;
};

GM_COMPONENT(PopupRemoveAds);
GM_COMPONENT(PopupPackMoney);
GM_COMPONENT(PopupPackChap1);

}  // namespace
}  // namespace gm
