/*
 * Hands the switch to the curtain as a callback that captures only the view index by value.
 */
#include "shell/screens/Navigation.h"

#include "shell/curtains/Curtains.h"
#include "shell/screens/ViewManager.h"

namespace gm {

void SwitchThroughCurtain(ViewIndex view, MenuSoundIndex sound) {
    AudioManager::I().PlaySound(sound);
    GlobalGUI::I().loadUIView->StartoadView([view] { ViewManager::SwitchView(view); });
}

}  // namespace gm
