/*
 * Freezes the fight while the pause screen is up and sends its three buttons through ClickThen,
 * which plays the click and passes the action on as an interstitial's callback. PreWalkIn pauses
 * the battle and stops time; OnResume undoes both in reverse order and then returns to the empty
 * view. Help and exit leave the time scale at 0. The back key resumes the fight and does not leave
 * it.
 */
#include "battle/fighters/InGameManager.h"
#include "battle/screens/LeaveBattle.h"
#include "engine/data/Fields.h"
#include "engine/scene/Time.h"
#include "shell/GameManager.h"
#include "shell/SceneIndex.h"
#include "shell/audio/AudioManager.h"
#include "shell/curtains/Curtains.h"
#include "shell/screens/BackKey.h"
#include "shell/screens/ViewManager.h"
#include "shell/services/AdsManager.h"

namespace gm {
namespace {

// Holds the fight, and leads back into it, to the help screen or out of the battle.
class PauseView : public View {
public:
    void Describe(Fields& f) override {
        View::Describe(f);
        f.Handler("OnResume", this, &PauseView::OnResume);
        f.Handler("OnHelp", this, &PauseView::OnHelp);
        f.Handler("OnExit", this, &PauseView::OnExit);
    }

    void PreWalkIn() override {
        InGameManager::I().OnPause();
        Time::SetScale(0);
    }

    void OnResume() {
        ClickThen([] {
            Time::SetScale(1);
            InGameManager::I().OnResume();
            ViewManager::BackEmptyWithView(ViewIndex::EmptyView);
        });
    }

    void OnHelp() {
        ClickThen([] { ViewManager::SwitchView(ViewIndex::HelpView); });
    }

    // The fight stays frozen until its scene unloads: a blow still in flight must not open the revive offer.
    void OnExit() { ClickThen(LeaveFight); }

private:
    void Update() override {
        if (BackKey::ReachesScreen()) OnResume();
    }

    void ClickThen(Callback action) {
        AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
        AdsManager::I().ShowInterstitial(WhileAlive(this, std::move(action)));
    }

    // The tutorial is checked first, so leaving it leads to the menu without a recorded result,
    // whatever the mode. Leaving a tournament fight counts as a defeat, recorded before the
    // bracket is shown with it. A campaign fight is left without a result, and the curtain to the
    // main scene is raised from the callback of the view change.
    static void LeaveFight() {
        if (TutorialState::isTutorial) return LeaveBattleTo(ViewIndex::MenuView);
        if (GameManager::I().gameMode == GameMode::TOURNAMENT) {
            RecordTournamentResult(false);
            LeaveToBracket(false);
        } else if (GameManager::I().gameMode == GameMode::VERSUS) {
            GameManager::I().ClearToMenu();
            ViewManager::BackEmptyWithView(ViewIndex::EmptyView, {},
                                           [] { GlobalGUI::I().loadMainMenu->ShowBackground(SceneIndex::MainScene); });
        }
    }
};

GM_COMPONENT(PauseView);

}  // namespace
}  // namespace gm
