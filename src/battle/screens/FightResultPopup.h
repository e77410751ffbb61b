#pragma once

#include "shell/screens/Panel.h"
#include "shell/screens/ViewIndex.h"
#include "shell/widgets/Balances.h"

namespace gm {

struct BoosterDialogParams;
enum class MenuSoundIndex;

// What the win and the lose popup have in common: the balances, the hint at an upgrade, the count of results
// between two sale offers, and the ways out of the battle.
class FightResultPopup : public ResultPopup {
public:
    // Lists txtCoin and txtDiamond, and the handlers OnShowCoinPacks and OnShowGemPacks.
    void Describe(Fields& f) override;

    void OnShowCoinPacks();
    void OnShowGemPacks();
    void Off() { SetActive(false); }

    // Some hero can be levelled up or unlocked with what the player has.
    static bool CanImproveAnyHero();

protected:
    // Shows the popup with its jingle in place of the music, marks the fight as over and shows the balances.
    void Open(MenuSoundIndex jingle);

    static void CountResult();
    // Opens a sale pack if enough results have been counted since the last one.
    static void OfferSalePackIfDue();

    // Loads the main scene on that screen, and hides the popup.
    void LeaveTo(ViewIndex view);
    void LeaveAfterInterstitialTo(ViewIndex view);
    // The callback runs when the dialog takes the player on to the fight.
    void OpenBoostersForReplay(int level, int chapter, Callback onLeave = {});

private:
    Balances balances;
};

}  // namespace gm
