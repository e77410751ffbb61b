#include "battle/screens/InGameGUI.h"
#include "core/match/Selection.h"
#include "core/player/StoredInt.h"
#include "playtest/Sample.h"

namespace gm::playtest {
namespace {

// Every video spin of the day used, so that the countdown to tomorrow shows.
void OpenCasinoSpentForToday() {
    StoredInt{"remaining.spin"}.Set(5);
    ViewManager::SwitchView(ViewIndex::CasinoView);
}

// The panels of the end of a fight wait in the HUD for their node to be switched on.
void ShowFreeSpin() { InGameGUI::I().objFreeSpin->SetActive(true); }

template <int Level>
void ShowLuckyCards() {
    CampaignSelection::LevelSelected = Level;
    InGameGUI::I().objLuckyCard->SetActive(true);
}

const Sample samples[] = {
    {"PopupFreeSpin", ShowFreeSpin, Sample::Where::Fight},
    {"PopupLuckyCard", ShowLuckyCards<4>, Sample::Where::Fight},
    {"PopupLuckyCard.FinalBoss", ShowLuckyCards<14>, Sample::Where::Fight},
    {"CasinoView", OpenView<ViewIndex::CasinoView>},
    {"CasinoView.SpentForToday", OpenCasinoSpentForToday},
};

}  // namespace
}  // namespace gm::playtest
