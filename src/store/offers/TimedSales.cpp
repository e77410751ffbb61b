// The two sales of a hero, and the super offer.
#include "core/player/CurrentUser.h"
#include "core/player/Offers.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/params/HeroParams.h"
#include "shell/dialogs/params/StoreParams.h"
#include "store/offers/OfferDialog.h"
#include "store/offers/PriceTag.h"

namespace gm {
namespace {

// Both timed popups here take this much from their own budget at each setup.
constexpr int BudgetPerShowing = 10;
// At 10 a showing, 50 lasts for five: 40, 30, 20, 10, 0.
const StoredInt HeroSaleBudget{"counter.salehero.3", 50};

// The unlock dialog hands the bought hero over.
class HeroOffer : public OfferDialog {
protected:
    // Derived classes call this first, so the hero's id, the button and the buy handler are bound
    // in one place for both sales.
    void Describe(Fields& f) override {
        OfferDialog::Describe(f);
        f("id", id);
        f("btnBuy", btnBuy);
        f.Handler("OnBuy", this, &HeroOffer::OnBuy);
    }

    // Runs after a completed purchase and before the unlock dialog opens. The default does
    // nothing.
    virtual void Bought() {}

    int id = 0;
    Ref<PriceTag> btnBuy;

private:
    void OnBuy() {
        // The hero is copied when the button is pressed, so a later change of id cannot alter
        // which hero is unlocked for this purchase.
        btnBuy->Buy([this, hero = id] {
            // Closes this popup before the unlock dialog is opened, and skips that if the player
            // has already left.
            if (isShow) Close();
            Bought();
            DialogManager::Show(DialogIndex::PopupUnlock, PopupUnlockParams(hero));
        });
    }
};

// Sells whichever hero its parameters name, and draws on no budget.
class PopupCardHeroSale : public HeroOffer {
    void Describe(Fields& f) override {
        HeroOffer::Describe(f);
        f("imgHero", imgHero);
        f("imgIconHero", imgIconHero);
        f("txtName", txtName);
    }

    void Setup(const DialogParams* dialogParams) override {
        HeroOffer::Setup(dialogParams);
        // Comes before the lookup, because the pictures, the name and the product all follow from
        // id. Without matching parameters, the id from the scene data stays in force.
        if (const auto* params = dynamic_cast<const PopupCardHeroSaleParams*>(dialogParams)) id = params->ID;
        const HeroDataRecord& hero = ConfigDataManager::Hero(id);
        imgHero->SetPicture(hero.getSprite(true));
        imgIconHero->SetPicture(hero.getSprite2(true));
        txtName->SetText(hero.name);
        // The product name is built from the id: hero 7 is sold as "hero.7".
        btnBuy->SetProduct("hero." + std::to_string(id));
    }

    Ref<Image> imgHero, imgIconHero;
    Ref<Text> txtName;
};

// Takes its hero and product from the scene data, since Setup changes neither.
class PopupHeroSale : public HeroOffer {
    void Describe(Fields& f) override {
        HeroOffer::Describe(f);
        f("txtTimer", txtTimer);
    }

    void Setup(const DialogParams* dialogParams) override {
        HeroOffer::Setup(dialogParams);
        HeroSaleBudget.Add(-BudgetPerShowing);
    }

    void Update() override {
        // Reads the schedule afresh at each update, so the popup keeps no countdown of its own
        // that could drift.
        txtTimer->SetText(CurrentUser::main()->_SaleHeroSchedule.GetTimerMinutesAndHourAndSecond());
    }

    // Uses up what is left of the budget in one go, whatever number of showings remained.
    void Bought() override { HeroSaleBudget.Set(0); }

    Ref<Text> txtTimer;
};

// Sells nothing itself: it leads to the store's gems.
class PopupSuperOffer : public OfferDialog {
    void Describe(Fields& f) override {
        OfferDialog::Describe(f);
        f("txtTimer", txtTimer);
        f.Handler("OnGo", this, &PopupSuperOffer::OnGo);
    }

    void Setup(const DialogParams* dialogParams) override {
        OfferDialog::Setup(dialogParams);
        Offers::SuperSaleBudget.Add(-BudgetPerShowing);
    }

    void Update() override { txtTimer->SetText(CurrentUser::main()->_X2SuperSaleSchedule.GetTimer()); }

    void OnGo() {
        // Leaves this popup first, so that the store is opened after it and not beneath it.
        OnBack();
        DialogManager::Show(DialogIndex::PopupIAP, PopupIapParams(PopupIapParams::TypePopup::GEMS));
    }

    Ref<Text> txtTimer;
};

GM_COMPONENT(PopupCardHeroSale);
GM_COMPONENT(PopupHeroSale);
GM_COMPONENT(PopupSuperOffer);

}  // namespace
}  // namespace gm
