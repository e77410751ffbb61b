#include "battle/screens/WinRewards.h"

#include "battle/screens/CampaignWin.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/match/MatchState.h"
#include "core/player/DataManager.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/params/HeroParams.h"
#include "shell/dialogs/params/RewardParams.h"

namespace gm {
namespace {

constexpr const char* Location = "PopupWin";
constexpr int TutorialGems = 10, TutorialFragments = 2;
// A first win's video triples from the third win on, one win before its label says so.
constexpr int WinsToPayTriple = 3, WinsToShowTriple = 4;
constexpr int RepeatMultiplier = 10;

}  // namespace

void WinRewards::Describe(Fields& f) {
    f("txtCoinReward", txtCoinReward);
    f("txtGemReward", txtGemReward);
    f("txtValueHero", txtValueHero);
    f("txtNext", txtNext);
    f("objGemReward", objGemReward);
    f("objHeroReward", objHeroReward);
    f("objHeroCardBack", objHeroCardBack);
    f("imgHero", imgHero);
    f("imgHeroCard", imgHeroCard);
    f("imgCoin", imgCoin);
    f("imgGem", imgGem);
    f("imgCoinBalance", imgCoinBalance);
    f("imgGemBalance", imgGemBalance);
}

void WinRewards::Book(const CampaignWin& win, bool isTutorial) {
    ++*countWin;
    isFirstWin = win.IsFirstWin();
    if (isTutorial) {
        SettleTutorial();
    } else {
        SettleLevel(win);
    }
    DialogManager& dialogs = DialogManager::I();
    dialogs.BookCoin(coinReward, Location);
    dialogs.BookDiamond(gemReward, Location);
    // The card's fragments are stored and logged with the win, under the location of the reveal that shows them, so
    // that a player who leaves before the card turns keeps them and the journal has them.
    if (HasHeroCard()) DataManager::I().AddFragment(idHero, valueHero, CardsLocation);
}

void WinRewards::Show() const {
    objGemReward->SetActive(gemReward > 0);
    objHeroReward->SetActive(idHero >= 0);
    // The icons are about to fly, so the slots and the balances must stand in their places already.
    for (const Ref<Node> icon : {imgCoin, imgCoinBalance}) icon->GetInParent<LayoutGroup>()->Arrange();
    Fly(1);
    ShowReward();
}

void WinRewards::SettleTutorial() {
    coinReward = AnalyticsManager::instance().remote.base_CoinWin();
    gemReward = TutorialGems;
    idHero = 0;
    valueHero = TutorialFragments;
}

void WinRewards::SettleLevel(const CampaignWin& win) {
    coinReward = MatchState::GetCoinReward(win.level, win.chapter);
    gemReward = MatchState::Current().GetGemReward(win.level, win.chapter);
    if (!isFirstWin) return txtNext->SetText("X10");
    valueHero = MatchState::GetHeroReward(win.level, win.chapter);
    idHero = MatchState::RandomHero();
    txtNext->SetText(*countWin >= WinsToShowTriple ? "X3" : "X2");
}

void WinRewards::Multiply() {
    const bool triple = isFirstWin && *countWin >= WinsToPayTriple;
    const int factor = triple ? 3 : isFirstWin ? 2 : RepeatMultiplier;
    Pay(factor - 1);
    if (triple && idHero >= 0 && valueHero > 0) {
        DataManager::I().AddFragment(idHero, valueHero, Location);
        // Fragments are not saved by their grant.
        DataManager::I().SaveGameData();
    }
    // The card shows the multiplied fragments; what they add to those stored with the win is stored and logged now.
    if (HasHeroCard())
        DataManager::I().AddFragment(idHero, Saturated(int64_t{valueHero} * (factor - 1)), CardsLocation);
    for (int* amount : {&coinReward, &gemReward, &valueHero}) *amount = Saturated(int64_t{*amount} * factor);
    ShowReward();
    *countWin = 0;
}

void WinRewards::Pay(int times) const {
    DialogManager& dialogs = DialogManager::I();
    dialogs.BookCoin(Saturated(int64_t{coinReward} * times), Location);
    dialogs.BookDiamond(Saturated(int64_t{gemReward} * times), Location);
    Fly(times);
}

void WinRewards::Fly(int times) const {
    DialogManager& dialogs = DialogManager::I();
    dialogs.vtTargetCoin = imgCoinBalance->WorldPosition();
    dialogs.vtTargetDiamond = imgGemBalance->WorldPosition();
    const int coins = Saturated(int64_t{coinReward} * times), gems = Saturated(int64_t{gemReward} * times);
    if (coins > 0) dialogs.ShowBookedCoin(coins, imgCoin->WorldPosition(), dialogs.vtTargetCoin);
    if (gems > 0) dialogs.ShowBookedDiamond(gems, imgGem->WorldPosition(), dialogs.vtTargetDiamond);
}

void WinRewards::ShowReward() const {
    txtCoinReward->SetNumber(coinReward);
    txtGemReward->SetNumber(gemReward);
    txtValueHero->SetNumber(valueHero);
}

BaseDialog* WinRewards::OpenHeroCard() const {
    if (!HasHeroCard()) return nullptr;
    PopupShowCardHeroParams card(idHero, valueHero);
    card.booked = true;
    return DialogManager::Show(DialogIndex::PopupShowCardHero, card);
}

void WinRewards::ShowHero() const {
    const HeroDataRecord& hero = ConfigDataManager::Hero(idHero);
    objHeroCardBack->SetActive(false);
    imgHero->SetPicture(hero.getSprite2(true));
    imgHeroCard->SetPicture(MatchState::Current().spritesBG2.at(static_cast<size_t>(hero.getRank())));
    imgHeroCard->SetActive(true);
}

}  // namespace gm
