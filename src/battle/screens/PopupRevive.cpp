/*
 * Freezes the fight and runs a countdown that ends in one of two ways: Revive brings the hero
 * back, GiveUp hands the defeat to the battle and the HUD. Show resets the state for each offer,
 * and Update counts in unscaled time because the time scale is 0. The paying handlers check the
 * balance, spend and then call Revive. Both endings hide the popup, and Disabled is where time is
 * set running again.
 */
#include <fmt/core.h>

#include "battle/fighters/InGameManager.h"
#include "battle/screens/InGameGUI.h"
#include "core/match/MatchState.h"
#include "core/player/DataManager.h"
#include "core/player/PaidAction.h"
#include "core/player/StoredInt.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/data/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/audio/AudioManager.h"
#include "shell/screens/Panel.h"
#include "shell/services/AdsManager.h"

namespace gm {
namespace {

constexpr std::string_view Location = "PopupRevive";
constexpr float OfferSeconds = 10, SecondsBeforeDecline = 3;
constexpr int GemPrice = 100;
const StoredInt FirstOfferSeen{"revive.tut"};

void Click() { AudioManager::I().PlaySound(MenuSoundIndex::CLICK); }

const std::string& HeroPicture() { return ConfigDataManager::Hero(MatchState::player()).getSprite2(true); }

// Offers the fallen hero a second chance for ten seconds, over a frozen fight. The very first offer is free.
class PopupRevive : public ResultPopup {
public:
    void Describe(Fields& f) override;
    void Prepare() override;
    void Show() override;

    void OnFree();
    void OnFreeRevival();
    void OnGem();
    void OnVideo();
    void OnNoThank();

private:
    void Update() override;
    void Disabled() override;

    void ShowPrices();
    void ShowTimeLeft();
    Routine IEStart();
    void Revive();
    void GiveUp();

    Ref<Image> imgProgress, imgHero;
    Ref<Button> btnNoThank;
    Ref<Node> objTutorial, objNormal, btnFreeRevival, btnReviveGem;
    Ref<Text> txtGem, txtFreeRevival, txtSeconds;
    Color tooDearColor_;
    float timer = OfferSeconds;
    // Stops the countdown until Show clears it, and again during a video.
    bool isPause = true;
};

void PopupRevive::Describe(Fields& f) {
    f("imgProgress", imgProgress);
    f("imgHero", imgHero);
    f("btnNoThank", btnNoThank);
    f("objTutorial", objTutorial);
    f("objNormal", objNormal);
    f("btnFreeRevival", btnFreeRevival);
    f("btnReviveGem", btnReviveGem);
    f("txtGem", txtGem);
    f("txtFreeRevival", txtFreeRevival);
    f("txtSeconds", txtSeconds);
    f("tooDearColor", tooDearColor_);
    f.Handler("OnFree", this, &PopupRevive::OnFree);
    f.Handler("OnFreeRevival", this, &PopupRevive::OnFreeRevival);
    f.Handler("OnGem", this, &PopupRevive::OnGem);
    f.Handler("OnVideo", this, &PopupRevive::OnVideo);
    f.Handler("OnNoThank", this, &PopupRevive::OnNoThank);
}

void PopupRevive::Prepare() { imgHero->SetPicture(HeroPicture()); }

void PopupRevive::Show() {
    Time::SetScale(0);
    SetActive(true);
    timer = OfferSeconds;
    isPause = false;
    InGameManager::I().isFighting = false;

    const bool isFirstOffer = FirstOfferSeen.Get() == 0;
    // Marked as seen when shown, not when taken, so declining the first offer uses up the free
    // revival as well.
    if (isFirstOffer) FirstOfferSeen.Set(1);
    objTutorial->SetActive(isFirstOffer);
    objNormal->SetActive(!isFirstOffer);
    imgHero->SetPicture(HeroPicture());
    ShowPrices();
    ShowTimeLeft();
    Start(IEStart());
}

void PopupRevive::ShowPrices() {
    const DataManager& data = DataManager::I();
    txtFreeRevival->SetText(fmt::format("x{}", data.freeRevival()));
    // One of the two buttons is shown at a time: gems are asked for once no free revival is left.
    btnFreeRevival->SetActive(data.freeRevival() > 0);
    btnReviveGem->SetActive(data.freeRevival() <= 0);
    txtGem->SetNumber(GemPrice);
    txtGem->SetColor(data.diamond() < GemPrice ? tooDearColor_ : Color{});
}

void PopupRevive::ShowTimeLeft() {
    imgProgress->fillAmount = timer / OfferSeconds;
    // Rounded up, so 9.2 seconds left read as 10 with the ring at 0.92, and 0 appears only when
    // the time is up.
    txtSeconds->SetNumber(std::lround(std::ceil(timer)));
}

Routine PopupRevive::IEStart() {
    btnNoThank->SetActive(false);
    // Real seconds, since the time scale is 0 while the offer is up.
    co_await RealSeconds{SecondsBeforeDecline};
    btnNoThank->SetActive(true);
    // OnNoThank switches the button off, and the same popup serves later offers.
    btnNoThank->SetInteractable(true);
}

void PopupRevive::Update() {
    if (isPause) return;
    timer = std::max(0.f, timer - Time::UnscaledDelta());
    ShowTimeLeft();
    if (timer <= 0) GiveUp();
}

// Neither Revive nor GiveUp touches the time scale, so the fight or its closing scene depends on
// this to leave the freeze.
void PopupRevive::Disabled() {
    isPause = true;
    timer = OfferSeconds;
    Time::SetScale(1);
}

void PopupRevive::OnFree() {
    Click();
    Revive();
}

void PopupRevive::OnFreeRevival() {
    // Lives until the handler returns, so the spent revival and the mission progress that Revive
    // adds belong to one commit. OnGem relies on the same scope.
    const PaidAction paid;
    Click();
    if (DataManager::I().freeRevival() <= 0) return;
    DataManager::I().SpendFreeRevival(Location);
    Revive();
}

void PopupRevive::OnGem() {
    const PaidAction paid;
    Click();
    if (DataManager::I().diamond() < GemPrice) return;
    DataManager::I().SpendDiamond(GemPrice, Location);
    Revive();
}

void PopupRevive::OnVideo() {
    Click();
    // The countdown must not run out behind the video. Without a reward it goes on from where it
    // stopped, so 4.2 seconds left are still 4.2 afterwards.
    isPause = true;
    AdsManager::I().ShowRewardBasedVideo(Location, WhileAlive(this, [this](bool rewarded) {
                                             // The popup may have closed before the video reports
                                             // back, and a late reward must not revive a hero
                                             // whose offer is over.
                                             if (!IsOpen()) return;
                                             if (rewarded) return Revive();
                                             isPause = false;
                                         }));
}

void PopupRevive::OnNoThank() {
    Click();
    // Keeps a second tap from declining the same offer again.
    btnNoThank->SetInteractable(false);
    GiveUp();
}

void PopupRevive::Revive() {
    DataManager::I().UpdateDailyMission(TypeMission::REVIVE, 1);
    InGameManager::I().Reborn();
    SetActive(false);
}

void PopupRevive::GiveUp() {
    // Hidden first, so that the countdown is stopped and time released before the HUD begins its
    // timed close-ups of the two fighters.
    SetActive(false);
    InGameManager::I().BattleEnd(false);
    InGameGUI::I().ActEndFight(false);
}

GM_COMPONENT(PopupRevive);

}  // namespace
}  // namespace gm
