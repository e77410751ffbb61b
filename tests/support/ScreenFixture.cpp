#include "support/ScreenFixture.h"

#include "engine/ui/Text.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/screens/ViewManager.h"

namespace gm {

void ScreenFixture::Visit(ViewIndex view) {
    while (DialogManager::IsAnyShown()) DialogManager::Hide();
    ViewManager::SwitchView(view);
    while (ViewManager::I().IsSwitching()) RunFrames();
    RunFrames();
}

Node& ScreenFixture::Find(std::string_view name) {
    Node* found = ViewManager::I().CurrentView()->node->FindDeepChild(name);
    if (!found) throw std::out_of_range("the screen has no " + std::string(name));
    return *found;
}

std::string ScreenFixture::TextOf(const Node& node) { return node.Get<Text>()->PlainText(); }

}  // namespace gm
