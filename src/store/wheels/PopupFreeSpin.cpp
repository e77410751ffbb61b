/*
 * Runs a popup in which a rewarded video pays for one spin of a wheel of hero fragments. Each time
 * it is enabled, the sectors get new random heroes and amounts, and the cards show them. A watched
 * video leads to a weighted draw, the prize is booked, and a coroutine turns the wheel, waits a
 * moment and presents the prize in a dialog. Closing that dialog, or failing to open it, closes
 * the popup, which ends by making its node inactive.
 */
#include <fmt/core.h>

#include "core/match/WeightedPick.h"
#include "core/player/StoredInt.h"
#include "core/tables/ConfigDataManager.h"
#include "core/tables/GameEnums.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/data/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/params/HeroParams.h"
#include "shell/screens/Panel.h"
#include "shell/services/AdsManager.h"
#include "store/rewards/BookedPrize.h"
#include "store/rewards/CardItem2.h"
#include "store/wheels/WheelSpin.h"

namespace gm {

// One sector of the free spin wheel.
struct RewardConfig {
    CurrencyType currencyType = CurrencyType::FRAGMENT;
    int idHero = 0;
    int amount = 0;
    int chance = 0;

    void Describe(Fields& f) {
        f("currencyType", currencyType);
        f("idHero", idHero);
        f("amount", amount);
        f("chance", chance);
    }

    // A few fragments of any hero, as likely as every other sector.
    void OnHero() {
        // The upper bound is exclusive, so this gives 2, 3 or 4 fragments. The values read through
        // Describe are overwritten, chance included.
        amount = Random::Range(LeastFragments, MostFragments + 1);
        currencyType = CurrencyType::FRAGMENT;
        idHero = Random::Range(0, ConfigDataManager::HeroCount());
        chance = HeroChance;
    }

    static constexpr int LeastFragments = 2, MostFragments = 4, HeroChance = 10;
};

namespace {

constexpr int SpinsPerDay = 5;
constexpr float HandOverSeconds = 0.5f, CloseSeconds = 0.5f;
// Counts up the spins made today, whatever the key's wording suggests.
const StoredInt SpinsToday{"remaining.freespin"};

// The consolation after some story defeats: a video spins a wheel of hero fragments. The end of the fight waits
// for this node to go inactive, and then shows the lose popup.
class PopupFreeSpin : public Panel {
public:
    void Describe(Fields& f) override {
        f("anim", anim);
        f("RotateObject", RotateObject);
        f("winGlow", winGlow);
        f("configHero", configHero);
        f("cardItem", cardItem);
        f("btnClose", btnClose);
        f("btnVideo", btnVideo);
        f("txtRemainingValue", txtRemainingValue);
        f.Handler("OnSpinVideo", this, &PopupFreeSpin::OnSpinVideo);
        f.Handler("OnBack", this, &PopupFreeSpin::OnBack);
    }

    void OnSpinVideo() {
        if (isSpinning) return;
        AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
        AdsManager::I().ShowRewardBasedVideo("PopupFreeSpin",
                                             WhileAlive(this, [this](bool watched) { OnVideoEnded(watched); }));
    }

    void OnBack() {
        // closing_ stays set until the next Enabled, so a second call cannot restart the closing
        // clip.
        if (isSpinning || closing_) return;
        closing_ = true;
        AudioManager::I().PlaySound(MenuSoundIndex::BACK);
        anim->Play("CloseFreeSpin");
        After(CloseSeconds, [this] { OnClose(); });
    }

    void OnClose() { node->SetActive(false); }

private:
    void Enabled() override {
        isSpinning = closing_ = false;
        winGlow->SetActive(false);
        for (size_t sector = 0; sector < configHero.size(); ++sector) {
            RewardConfig& prize = configHero[sector];
            prize.OnHero();
            // A sector beyond the last card still gets its prize, but has no card to show it.
            if (sector < cardItem.size())
                cardItem[sector]->OnShow(CardData::ItemType::HERO, prize.idHero, prize.amount);
        }
        btnVideo->SetInteractable(true);
        ShowSpinsToday();
    }

    // The routines stop with the node, so a prize still on the wheel, booked already, goes without its card.
    void Disabled() override {
        prize_.Release();
        isSpinning = false;
    }

    void OnVideoEnded(bool watched) {
        // isSpinning is tested again because the button rests only from here on, so two videos may
        // have been asked for before one ended.
        if (!watched || !IsLive() || isSpinning) return;
        SpinsToday.Add(1);
        ShowSpinsToday();
        // Turned on again only in Enabled, which makes it one spin for each showing.
        btnVideo->SetInteractable(false);
        RequestSpin();
    }

    void RequestSpin() {
        AudioManager::I().PlaySound(MenuSoundIndex::SPIN);
        isSpinning = true;
        std::vector<float> chances;
        for (const RewardConfig& prize : configHero) chances.push_back(static_cast<float>(prize.chance));
        const int sector = WeightedPickOrLast(chances);
        // The same index picks the prize, the card shown for it and the wheel's sector, so what
        // was shown is what is booked.
        const RewardConfig& prize = configHero[sector];
        prize_ = BookedPrize(CardData(prize.idHero, prize.amount), CardsLocation);
        Start(SpinAndHandOver(Wheel::Landing::Draw(sector)));
    }

    Routine SpinAndHandOver(Wheel::Landing landing) {
        Routine turn = Wheel::Turn(RotateObject, landing);
        co_await turn;
        winGlow->SetActive(true);
        co_await Seconds{HandOverSeconds};
        BaseDialog* dialog = nullptr;
        // dialog is captured by reference and read after Present returns, so the lambda must run
        // inside that call.
        prize_.Present([this, &dialog] {
            PopupShowCardHeroParams params(prize_.Card().ID, prize_.Card().value);
            params.booked = true;
            return (dialog = DialogManager::Show(DialogIndex::PopupShowCardHero, params)) != nullptr;
        });
        // Must come before OnBack, which does nothing while isSpinning is set; the popup would
        // stay open otherwise.
        isSpinning = false;
        if (!dialog) co_return OnBack();
        dialog->onClose.AddOnce(this, [this] {
            if (IsLive()) OnBack();
        });
    }

    void ShowSpinsToday() { txtRemainingValue->SetText(fmt::format("{}/{}", SpinsToday.Get(), SpinsPerDay)); }

    Ref<Animator> anim;
    Ref<Node> RotateObject, winGlow;
    std::vector<RewardConfig> configHero;
    std::vector<Ref<CardItem2>> cardItem;
    Ref<Button> btnClose, btnVideo;
    Ref<Text> txtRemainingValue;
    bool isSpinning = false, closing_ = false;
    BookedPrize prize_;
};

GM_COMPONENT(PopupFreeSpin);

}  // namespace
}  // namespace gm
