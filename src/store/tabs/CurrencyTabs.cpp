// The tabs that sell coins and gems.
#include "core/analytics/AnalyticsManager.h"
#include "core/player/CurrentUser.h"
#include "core/player/DataManager.h"
#include "core/player/Offers.h"
#include "core/player/PaidAction.h"
#include "engine/data/Fields.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/Shortfall.h"
#include "shell/dialogs/params/ClaimParams.h"
#include "shell/services/AdsManager.h"
#include "store/offers/PriceTag.h"
#include "store/tabs/PopupIAP.h"

namespace gm {
namespace {

// Coins and gems share this one dialog, and the params passed in tell it what is being claimed.
void Claim(const ClaimParams& reward) { DialogManager::Show(DialogIndex::BuyKrellDialog, reward); }

// Both tabs give a little away for a video, whenever a timer of theirs has run out.
class TabCurrency : public Component {
protected:
    // The timer comes as a pointer to a member, so a tab can name its schedule without holding a
    // user. Timer() applies it to CurrentUser::main() at each use, and so follows whoever is
    // current.
    TabCurrency(CountdownTimer CurrentUser::*timer, std::string_view placement)
        : timer_(timer), placement_(placement) {}

    void Describe(Fields& f) override {
        f("freeAmount", freeAmount);
        f("freeKey", freeKey);
        f("sprite_bg_normal", sprite_bg_normal);
        f("sprite_bg_hightlight", sprite_bg_hightlight);
        f("img_bg_btnFreeVideo", img_bg_btnFreeVideo);
        f("txt_btnFreeVideo", txt_btnFreeVideo);
        f("objDongHo2", objDongHo2);
        f("objNoteFree", objNoteFree);
    }

    // The button follows the timer on every frame, so it turns from countdown to offer without any
    // event when the time runs out.
    void Update() override {
        const bool waiting = Timer().IsCounDown();
        img_bg_btnFreeVideo->SetPicture(waiting ? sprite_bg_normal : sprite_bg_hightlight);
        // The countdown is finished text, while freeKey is a key to be looked up, hence the two
        // different setters.
        waiting ? txt_btnFreeVideo->SetText(Timer().GetTimer()) : txt_btnFreeVideo->SetKey(freeKey);
        objDongHo2->SetActive(waiting);
        for (const Ref<Node> note : objNoteFree) note->SetActive(!waiting);
    }

    void OnFreeVideo() {
        AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
        // Update leaves the button tappable during the countdown, so the wait is enforced here;
        // such a tap only makes its sound.
        if (Timer().IsCounDown()) return;
        AdsManager::I().ShowRewardBasedVideo(placement_, WhileAlive(this, [this](bool watched) {
                                                 if (!watched) return;
                                                 ClaimFree(freeAmount);
                                                 // The timer restarts only after a watched video, so
                                                 // one that was broken off can be tried again at
                                                 // once.
                                                 Timer().OnResetTimer();
                                             }));
    }

private:
    // Each tab wraps the amount in its own params, which decides whether coins or gems are
    // claimed.
    virtual void ClaimFree(int amount) const = 0;
    CountdownTimer& Timer() const { return CurrentUser::main()->*timer_; }

    CountdownTimer CurrentUser::*timer_;
    std::string_view placement_;
    int freeAmount = 0;
    std::string freeKey, sprite_bg_normal, sprite_bg_hightlight;
    Ref<Image> img_bg_btnFreeVideo;
    Ref<Text> txt_btnFreeVideo;
    Ref<Node> objDongHo2;
    std::vector<Ref<Node>> objNoteFree;
};

class TabCoins : public TabCurrency {
public:
    TabCoins() : TabCurrency(&CurrentUser::_freeCoinVideoSchedule, "IAPCoin") {}

private:
    void Describe(Fields& f) override {
        TabCurrency::Describe(f);
        f("coinsPack", coinsPack);
        f("costGem", costGem);
        f("txtCoins", txtCoins);
        f("txtCostGem", txtCostGem);
        f.Handler("OnBuyCoin", this, &TabCoins::OnBuyCoin);
        f.Handler("CoinPack", this, &TabCoins::CoinPack);
        f.Handler("OnFreeCoinVideo", this, &TabCoins::OnFreeVideo);
    }

    void Created() override {
        // The four lists go by pack: entry 0 of each belongs to the first tile. The loop runs over
        // txtCoins, so txtCostGem must be at least as long, and a missing amount or price throws.
        for (size_t pack = 0; pack < txtCoins.size(); ++pack) {
            txtCoins[pack]->SetNumber(coinsPack.at(pack));
            txtCostGem[pack]->SetNumber(costGem.at(pack));
        }
    }

    void ClaimFree(int amount) const override { Claim(BuyKrellDialogParams(amount, "TabCoins")); }

    void CoinPack() { AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE); }

    void OnBuyCoin(int pack) {
        // Needs its name: an unnamed PaidAction would be destroyed at the end of this line, while
        // this one lasts until the method returns.
        const PaidAction paid;
        // Having exactly the price is enough: at a cost of 100, 99 gems lead to the offer and 100
        // buy the pack. The checked access here also covers the plain index used for spending
        // below.
        if (DataManager::I().diamond() < costGem.at(pack)) return OfferGems();
        CoinPack();
        DataManager::I().SpendDiamond(costGem[pack], "TabCoins");
        Claim(BuyKrellDialogParams(coinsPack.at(pack), "TabCoins"));
    }

    void OfferGems() {
        AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
        // The way to the gem tab is handed over as a callback, and the store is looked up through
        // the parents only when that runs.
        ShowShortfall(CurrencyType::GEM, Localization::Get("Heroes.Go"), WhileAlive(this, [this] {
                          node->GetInParent<PopupIAP>()->GoToPanel(PopupIAP::TypePopup::GEMS);
                      }));
    }

    std::vector<int> coinsPack, costGem;
    std::vector<Ref<Text>> txtCoins, txtCostGem;
};

// One gem pack, which pays double from a day's reset until it is next bought.
class GemPackTile : public Component {
public:
    void Show() {
        // The bonus is measured against the printed figure, not the undoubled pay. A tile that
        // lists 100 and pays 120, or 200 when doubled, shows +20 or +100; one that pays just what
        // it lists hides the label and the sale mark.
        const int bonus = Gems() - listed;
        imgButton->SetPicture(IsDoubled() ? sprite_bg_hightlight : sprite_bg_normal);
        txtValueBonus->SetText("+" + std::to_string(bonus));
        txtValueBonus->SetActive(bonus > 0);
        txtSaleInfor->SetText(IsDoubled() ? strSaleX2 : strSaleDefault);
        objSale->SetActive(bonus > 0);
    }

private:
    void Describe(Fields& f) override {
        f("index", index);
        f("listed", listed);
        f("value_gem", value_gem);
        f("value_gemX2", value_gemX2);
        f("strSaleDefault", strSaleDefault);
        f("strSaleX2", strSaleX2);
        f("sprite_bg_normal", sprite_bg_normal);
        f("sprite_bg_hightlight", sprite_bg_hightlight);
        f("txtValueBonus", txtValueBonus);
        f("txtSaleInfor", txtSaleInfor);
        f("objSale", objSale);
        f("price", price);
        f.Handler("GemPack", this, &GemPackTile::GemPack);
        // Taken from the tile's own node instead of a described field, so the tile has to sit on
        // the node that carries the button's picture.
        imgButton = node->Get<Image>();
    }

    bool IsDoubled() const { return Offers::GemPackDoubled(index).IsOn(); }
    // Asks the offer afresh at each call, so the tile and the purchase go by the same rule.
    int Gems() const { return IsDoubled() ? value_gemX2 : value_gem; }

    void GemPack() {
        // The amount is fixed when the button is pressed. If the doubling runs out before the
        // purchase completes, the player still gets what the tile promised.
        price->Buy([this, gems = Gems()] {
            Claim(GemDialogParams(gems, "TabGems", false));
            // Switched off only once the purchase has gone through, so one that is not completed
            // keeps the doubling. The captured amount is not affected.
            Offers::GemPackDoubled(index).Set(0);
        });
    }

    int index = 0;
    // The figure on the tile. Whatever the pack pays beyond it shows as a bonus.
    int listed = 0;
    int value_gem = 0, value_gemX2 = 0;
    std::string strSaleDefault, strSaleX2, sprite_bg_normal, sprite_bg_hightlight;
    Ref<Image> imgButton;
    Ref<Text> txtValueBonus, txtSaleInfor;
    Ref<Node> objSale;
    Ref<PriceTag> price;
};

class TabGems : public TabCurrency {
public:
    TabGems() : TabCurrency(&CurrentUser::_freeGemVideoSchedule, "IAPGem") {}

private:
    void Describe(Fields& f) override {
        TabCurrency::Describe(f);
        f("objgirl_default", objgirl_default);
        f("objgirl_x2", objgirl_x2);
        f("txtTimerX2", txtTimerX2);
        f.Handler("OnFreeGemVideo", this, &TabGems::OnFreeVideo);
    }

    void Enabled() override {
        // Draws at once, because item changes were not listened to while the tab was disabled.
        // Disabled ends the subscription made here.
        OnRefeshUI();
        DataManager::I().OnItemChange.Add(this, &TabGems::OnRefeshUI);
    }

    void Update() override {
        // Overriding Update hides the shared one, so without this call the free-video button would
        // stop following its timer.
        TabCurrency::Update();
        if (objgirl_x2->IsActive())
            txtTimerX2->SetText(CurrentUser::main()->_OnedaySchedule.GetTimerMinutesAndHourAndSecond());
    }

    void Disabled() override { DataManager::I().OnItemChange.Remove(this); }

    void ClaimFree(int amount) const override { Claim(GemDialogParams(amount, "TabGems_Free", false)); }

    void OnRefeshUI() {
        // The remote setting chooses only between the two pictures. Each tile asks its own offer,
        // so a pack already bought can be back to single pay while the sale picture is still up.
        const bool sale = AnalyticsManager::instance().remote.isSaleX2();
        objgirl_default->SetActive(!sale);
        objgirl_x2->SetActive(sale);
        for (GemPackTile* tile : node->AllInChildren<GemPackTile>()) tile->Show();
    }

    Ref<Node> objgirl_default, objgirl_x2;
    Ref<Text> txtTimerX2;
};

GM_COMPONENT(TabCoins);
GM_COMPONENT(GemPackTile);
GM_COMPONENT(TabGems);

}  // namespace
}  // namespace gm
