/*
 * Switches between the real screens and looks up their nodes by name. Visit runs frames until the
 * switch is over, so lookups after it search the new screen.
 */
#include "support/ScreenFixture.h"

#include "engine/ui/Text.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/screens/UI2DManager.h"
#include "shell/screens/ViewManager.h"

namespace gm {

void ScreenFixture::Visit(ViewIndex view) {
    while (DialogManager::IsAnyShown()) DialogManager::Hide();
    // Comes after the loop above, so that no dialog is still shown when the switch starts.
    ViewManager::SwitchView(view);
    while (ViewManager::I().IsSwitching()) RunFrames();
    RunFrames();
}

Node& ScreenFixture::Find(std::string_view name) {
    Node* found = ViewManager::I().CurrentView()->node->FindDeepChild(name);
    // Throwing makes a misspelt name fail the test with that name.
    if (!found) throw std::out_of_range("the screen has no " + std::string(name));
    return *found;
}

std::string ScreenFixture::TextOf(const Node& node) { return node.Get<Text>()->PlainText(); }

std::vector<int> ScreenFixture::ShownBackdrops() {
    std::vector<int> shown;
    const auto backdrops = UI2DManager::I().node->Children();
    for (int i = 0; i < std::ssize(backdrops); ++i)
        if (backdrops[i]->IsActive()) shown.push_back(i);
    return shown;
}

}  // namespace gm
