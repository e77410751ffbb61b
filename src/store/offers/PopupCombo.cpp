/*
 * Runs a carousel that offers the combo packs the player has not bought, one panel at a time. A
 * panel sells its pack, sets the stored bought flag and notifies the carousel, which books and
 * saves the goods first and shows them afterwards. Browsing works on positions in a list of
 * unbought packs, not on panel indexes. That list is built at setup and again after a hero pack's
 * dialogs have gone, so a bought panel stays in view until then.
 */
#include "core/match/MatchState.h"
#include "core/player/DataManager.h"
#include "core/player/Offers.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/base/Random.h"
#include "engine/data/Fields.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/params/HeroParams.h"
#include "shell/dialogs/params/StoreParams.h"
#include "shell/rewards/OwedReward.h"
#include "store/offers/OfferDialog.h"
#include "store/offers/PackContents.h"
#include "store/offers/PriceTag.h"

namespace gm {
namespace {

// An index into popups, checked apart from the panel's own isStarterPack flag, so the order of the
// panels has to agree with this number.
constexpr int StarterPack = 4;
constexpr int NewcomerDays = 2;

// One panel of the carousel: heroes with coins and gems, or else the starter pack.
class PopupPackCombo : public Component {
public:
    // Once the pack is marked as bought.
    Notice<> OnBought;
    std::vector<int> idItem;
    bool isStarterPack = false;

    // What it holds besides heroes.
    BuyPackDialogParams Pack() const {
        return isStarterPack ? BuyPackDialogParams::OnGetStarterPack("PackCombo")
                             : BuyPackDialogParams::OnGetValue("PackCombo", gem, coin);
    }

    bool IsBought() const { return Offers::ComboBought(id).Get() != 0; }

private:
    void Describe(Fields& f) override {
        f("id", id);
        f("idItem", idItem);
        f("coin", coin);
        f("gem", gem);
        f("isStarterPack", isStarterPack);
        f("contents", contents);
        f("btnBuy", btnBuy);
        f.Handler("OnBuy", this, &PopupPackCombo::OnBuy);
    }

    void Enabled() override { contents->Show(Pack()); }

    void OnBuy() {
        // The panel stays in sight until its goods have been shown.
        if (IsBought()) return;
        // The flag is set before the notice goes out, because the carousel reads IsBought when it
        // rebuilds its list.
        btnBuy->Buy([this] {
            Offers::ComboBought(id).Set(1);
            OnBought();
        });
    }

    int id = 0, coin = 0, gem = 0;
    Ref<PackContents> contents;
    Ref<PriceTag> btnBuy;
};

// The carousel of the combo packs that have not been bought.
class PopupCombo : public OfferDialog {
    void Describe(Fields& f) override {
        OfferDialog::Describe(f);
        f("popups", popups);
        f("objNext", objNext);
        f("objPrev", objPrev);
        f.Handler("OnNext", this, &PopupCombo::OnNext);
        f.Handler("OnPrev", this, &PopupCombo::OnPrev);
    }

    void Created() override {
        for (const Ref<PopupPackCombo> panel : popups) panel->OnBought.Add(this, [this, panel] { HandOver(*panel); });
    }

    void Setup(const DialogParams* dialogParams) override {
        OfferDialog::Setup(dialogParams);
        if (const auto* params = dynamic_cast<const PopupComboParams*>(dialogParams)) {
            idPack = params->id;
            isMenu = params->isMenu;
        }
        // Setup takes one showing from the budget, whether or not a pack is left to offer.
        Offers::ComboBudget.Add(-1);
        OnShow();
    }

    void WalkOut() override { currencies_.Pay(); }

    void OnShow() {
        listIDPack.clear();
        // Fills the list in ascending order, so back() is the highest unbought panel. With five
        // panels and pack 1 bought, the list is 0, 2, 3, 4.
        for (int pack = 0; pack < std::ssize(popups); ++pack)
            if (!popups[pack]->IsBought()) listIDPack.push_back(pack);
        // Must come before a position is computed: back() and the clamp in ShowAt both need at
        // least one entry.
        if (listIDPack.empty()) return OnBack();
        ShowAt(OpeningPosition());
    }

    int LastPosition() const { return static_cast<int>(listIDPack.size()) - 1; }

    int OpeningPosition() const {
        // A request is a position in the list, not a panel index: with four packs left, a request
        // for 4 opens position 3. A negative value means no request.
        if (idPack >= 0) return std::min(idPack, LastPosition());
        const bool isNewcomer = DataManager::I().saveData.playedDay <= NewcomerDays && MatchState::player() == 0;
        const bool favoursStarter = isNewcomer && !isMenu && listIDPack.back() == StarterPack;
        // Half the draws go straight to the starter pack, and the rest may still land on it. With
        // five packs left and even draws, its chance is 0.5 + 0.5 / 5 = 0.6.
        return favoursStarter && Random::Value() > 0.5f ? LastPosition() : Random::Range(0, LastPosition() + 1);
    }

    void ShowAt(int position) {
        idFlag = std::clamp(position, 0, LastPosition());
        for (int pack = 0; pack < std::ssize(popups); ++pack) popups[pack]->SetActive(pack == listIDPack[idFlag]);
        OnCheckButton();
    }

    void OnCheckButton() {
        objPrev->SetActive(idFlag > 0);
        objNext->SetActive(idFlag < LastPosition());
    }

    void OnNext() { Step(1); }
    void OnPrev() { Step(-1); }

    void Step(int by) {
        AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
        ShowAt(idFlag + by);
    }

    // The heroes and the rest are stored at this moment, so nothing depends on the dialogs that follow, which only
    // show them.
    void HandOver(const PopupPackCombo& panel) {
        // Settles what an earlier purchase still owes before currencies_ is replaced below.
        currencies_.Pay();
        BuyPackDialogParams pack = panel.Pack();
        BookPack(pack);
        for (const int hero : panel.idItem) ConfigDataManager::Hero(hero).setUnlocked();
        DataManager::I().SaveGameData();
        // The closure owns the pack, since it can run long after this call has returned.
        currencies_ = OwedReward([pack = std::move(pack)] {
            if (!pack.listData.empty()) DeliverPack(pack);
        });
        // The purchase may complete after the dialog has gone; then the goods are shown at once
        // instead of waiting for the hero chain or WalkOut.
        if (!isShow) return currencies_.Pay();
        if (panel.isStarterPack) return Close();
        Start(IEUnlockChain(panel.idItem));
    }

    Routine IEUnlockChain(std::vector<int> heroes) {
        for (const int hero : heroes) {
            // The wait below relies on Show having changed the current dialog by the time it
            // returns; otherwise the loop would run on to the next hero. The list of heroes is
            // taken by value, so it lives in the coroutine across these waits.
            DialogManager::Show(DialogIndex::PopupUnlock, PopupUnlockParams(hero));
            while (IsCovered()) co_await NextFrame{};
        }
        currencies_.Pay();
        while (IsCovered()) co_await NextFrame{};
        OnShow();
    }

    bool IsCovered() const { return DialogManager::CurrentDialog() != this; }

    std::vector<Ref<PopupPackCombo>> popups;
    Ref<Node> objNext, objPrev;
    std::vector<int> listIDPack;
    // Positions in that list: the one on show, and the one asked for.
    int idFlag = 0, idPack = -1;
    bool isMenu = false;
    OwedReward currencies_;
};

GM_COMPONENT(PopupPackCombo);
GM_COMPONENT(PopupCombo);

}  // namespace
}  // namespace gm
