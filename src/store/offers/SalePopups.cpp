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

// Common course of the popups that sell one fixed pack: a derived class names the pack, the budget
// and the bought flag in its constructor, then hands its button and product to SetupSale from its
// own Setup.
class OneTimePackPopup : public OfferDialog {
protected:
    // Budget and flag are kept as references, so they have to outlive the popup.
    OneTimePackPopup(BuyPackDialogParams pack, const StoredInt& budget, const StoredInt& bought)
        : pack_(std::move(pack)), budget_(budget), bought_(bought) {}

    void Describe(Fields& f) override {
        OfferDialog::Describe(f);
        f("contents", contents);
        f.Handler("OnBuyPackRemoveAds", this, &OneTimePackPopup::OnBuyPackRemoveAds);
    }

    // Each popup sells through a button of its own, at the price of the product that it names.
    void SetupSale(PriceTag& button, const std::string& product, const DialogParams* dialogParams) {
        // Stands in for the base Setup, so a derived Setup calls this and not OfferDialog::Setup
        // as well, or the base would be set up twice.
        OfferDialog::Setup(dialogParams);
        budget_.Add(-1);
        contents->Show(pack_);
        // The second product follows from the first by name: "abc" is compared with "abc.full",
        // which therefore needs a configured price for the saving to come out.
        button.SetProduct(product, product + ".full");
        buyButton_ = &button;
    }

private:
    void OnBuyPackRemoveAds() {
        // Stays null until SetupSale has run, so an earlier press does nothing.
        if (!buyButton_) return;
        buyButton_->Buy([this] {
            // The result can arrive after the player has left the popup, so closing is conditional
            // while delivery and the bought flag are not.
            if (isShow) Close();
            DeliverPack(pack_);
            bought_.Set(1);
        });
    }

    Ref<PackContents> contents;
    PriceTag* buyButton_ = nullptr;
    // The same unchanging pack is displayed and delivered, so the player gets what the popup
    // showed.
    const BuyPackDialogParams pack_;
    const StoredInt &budget_, &bought_;
};

class PopupRemoveAds : public OneTimePackPopup {
public:
    PopupRemoveAds()
        : OneTimePackPopup(BuyPackDialogParams::OnGetPackRemoveAds("PopupRemoveAds"), Offers::RemoveAdsBudget,
                           Offers::RemoveAdsBought) {}

private:
    // The base call registers the contents and the shared buy handler; leaving it out would cut
    // the popup off from both.
    void Describe(Fields& f) override {
        OneTimePackPopup::Describe(f);
        f("btnPackRemoveAds", btnPackRemoveAds);
        f("sku_PackRemoveAds", sku_PackRemoveAds);
    }

    void Setup(const DialogParams* dialogParams) override {
        SetupSale(*btnPackRemoveAds, sku_PackRemoveAds, dialogParams);
    }

    Ref<PriceTag> btnPackRemoveAds;
    std::string sku_PackRemoveAds;
};

// Its buy handler keeps the remove-ads popup's name, though it sells the gem and coin pack.
class PopupPackMoney : public OneTimePackPopup {
public:
    PopupPackMoney()
        : OneTimePackPopup(BuyPackDialogParams::OnGetPackGem("PopupPackMoney"), Offers::MoneyBudget,
                           Offers::MoneyBought) {}

private:
    void Describe(Fields& f) override {
        OneTimePackPopup::Describe(f);
        f("btnPackGem", btnPackGem);
        f("sku_PackGem", sku_PackGem);
    }

    void Setup(const DialogParams* dialogParams) override { SetupSale(*btnPackGem, sku_PackGem, dialogParams); }

    Ref<PriceTag> btnPackGem;
    std::string sku_PackGem;
};

// Leaves display and purchase to the chapter card, and keeps a budget per chapter instead of a
// bought flag.
class PopupPackChap1 : public OfferDialog {
    void Describe(Fields& f) override {
        OfferDialog::Describe(f);
        f("objChapter", objChapter);
        f.Handler("OnBuy", this, &PopupPackChap1::OnBuy);
    }

    void Setup(const DialogParams* dialogParams) override {
        OfferDialog::Setup(dialogParams);
        // Has to precede the budget line, which picks its counter by chapter. Parameters of
        // another type leave chapter as it was, 0 at first.
        if (const auto* params = dynamic_cast<const PopupPackChapterParams*>(dialogParams)) chapter = params->chapter;
        Offers::ChapterBudget(chapter).Add(-1);
        objChapter->Show(chapter);
    }

    void OnBuy() {
        objChapter->Buy("PopupPackChap1", [this] {
            // A completed purchase empties this chapter's budget whether or not the popup is still
            // open.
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
