/*
 * Opens the booster, win and reward dialogs with fixed contents. Small helpers build the
 * parameters for each dialog, and the table supplies the amounts, heroes and modes that tell its
 * variants apart.
 */
#include "core/match/MatchState.h"
#include "playtest/Sample.h"
#include "shell/dialogs/params/ClaimParams.h"
#include "shell/dialogs/params/HeroParams.h"
#include "shell/dialogs/params/RewardParams.h"
#include "store/boosters/Boosters.h"

namespace gm::playtest {
namespace {

using enum CardData::ItemType;

void OpenBoosters(GameMode mode) {
    // The mode and the level are set before the dialog is shown, so both booster samples differ in
    // the mode alone.
    MatchState::Current().gameMode = mode;
    CampaignSelection::MapSelected = 0;
    CampaignSelection::LevelSelected = 4;
    DialogManager::Show(DialogIndex::BoosterDialog);
}

// The cards are taken by value and moved into the parameters, so a braced list can be passed
// directly.
void Reveal(std::vector<CardData> cards) {
    RewardParams params;
    params.listData = std::move(cards);
    DialogManager::Show(DialogIndex::PopupShowReward, params);
}

void RevealEveryKind() {
    // Entries with two values leave the type at its default. Thus {4, 2, STONE} and {4, 8} share
    // their first value but are different kinds of card.
    Reveal({{0, 1500, COIN}, {0, 20, GEM}, {0, 1, EPIC_KEY}, {0, 2, COMMON_KEY}, {4, 2, STONE}, {4, 8}, {9, 110}});
}

// The three BuyKrellDialog samples share this dialog and differ just in the parameters they build.
void Claim(const ClaimParams& reward) { DialogManager::Show(DialogIndex::BuyKrellDialog, reward); }

void ShowHeroCard(int hero) {
    DialogManager::Show(DialogIndex::PopupShowCardHero, PopupShowCardHeroParams(hero, 3, true));
}

const Sample samples[] = {
    {"BoosterDialog", [] { OpenBoosters(GameMode::VERSUS); }},
    {"BoosterDialog.Tournament", [] { OpenBoosters(GameMode::TOURNAMENT); }},
    {"BuyBoosterDialog",
     [] { DialogManager::Show(DialogIndex::BuyBoosterDialog, BuyBoosterParams(BoosterType::DMG)); }},
    {"PopupLife", OpenDialog<DialogIndex::PopupLife>},
    {"PopupWin", [] { ViewManager::I().ShowWin(); }, Sample::Where::Fight},
    {"BuyKrellDialog", [] { Claim(BuyKrellDialogParams(500, "Sample", true)); }},
    {"BuyKrellDialog.Stone", [] { Claim(StoneDialogParams(2, 3, "Sample")); }},
    {"BuyKrellDialog.Hero", [] { Claim(HeroFragmentDialogParams(4, 1, "Sample")); }},
    {"PopupShowReward",
     [] {
         // This smaller set mixes two cards of the default type with one STONE.
         Reveal({{1, 3}, {2, 2}, {0, 1, STONE}});
     }},
    {"PopupShowReward.EveryKind", RevealEveryKind},
    {"PopupShowCardHero", [] { ShowHeroCard(1); }},
    {"PopupShowCardHero.Rare", [] { ShowHeroCard(9); }},
};

}  // namespace
}  // namespace gm::playtest
