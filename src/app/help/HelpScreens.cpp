/*
 * Shows two help screens and leads back out of them through the view manager. The controls list
 * switches straight back, while the how-to-play pages come and go behind the curtain, which they
 * lift on arrival and lower again on the way out. Paging in either direction goes through one
 * wrapping index, and one page is visible at a time.
 */
#include "engine/data/Fields.h"
#include "shell/audio/AudioManager.h"
#include "shell/curtains/Curtains.h"
#include "shell/screens/UI2DManager.h"
#include "shell/screens/ViewManager.h"

namespace gm {
namespace {

// The list of controls, over a paused fight.
class HelpView : public View {
    void Describe(Fields& f) override {
        View::Describe(f);
        f.Handler("OnClose", this, &HelpView::OnClose);
    }

    void OnClose() {
        AudioManager::I().PlaySound(MenuSoundIndex::BACK);
        // A second press during a running switch still makes its sound but starts no other switch.
        if (!ViewManager::I().IsSwitching()) ViewManager::SwitchPrevious();
    }
};

// The how-to-play pages, which reopen where the player left off.
class TutorialView : public View {
    void Describe(Fields& f) override {
        View::Describe(f);
        f("tutorialStep", tutorialStep);
        f.Handler("OnNext", this, &TutorialView::OnNext);
        f.Handler("OnPre", this, &TutorialView::OnPre);
    }

    void Setup(const ViewParams*) override { ShowStep(); }
    void PreWalkIn() override { UI2DManager::I().ShowUI(UI2DManager::UI2D::ARCADE); }
    void WalkedIn() override { GlobalGUI::I().loadUIView->EndLoadView(); }

    void OnBack() override {
        AudioManager::I().PlaySound(MenuSoundIndex::BACK);
        GlobalGUI::I().loadUIView->StartoadView([] { ViewManager::BackEmptyWithView(ViewIndex::MenuView); });
    }

    void OnNext() { Turn(1); }
    // The index is unsigned, so a step back is a step of size - 1 forward: with 5 pages, page 3
    // gives (3 + 4) % 5 = 2, and page 0 gives 4, the last.
    void OnPre() { Turn(tutorialStep.size() - 1); }

    void Turn(size_t pages) {
        AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
        currentStep = (currentStep + pages) % tutorialStep.size();
        ShowStep();
    }

    void ShowStep() {
        for (size_t page = 0; page < tutorialStep.size(); ++page) tutorialStep[page]->SetActive(page == currentStep);
    }

    std::vector<Ref<Node>> tutorialStep;
    size_t currentStep = 0;
};

GM_COMPONENT(HelpView);
GM_COMPONENT(TutorialView);

}  // namespace
}  // namespace gm
