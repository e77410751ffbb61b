/*
 * Decides, in order of priority, who gets a press of the back key: nobody during a transition or
 * purchase, then the guide, the top dialog, and last the calling screen.
 */
#include "shell/screens/BackKey.h"

#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "shell/curtains/Curtains.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/guide/TutorialView1.h"
#include "shell/screens/ViewManager.h"

namespace gm {

bool BackKey::ReachesScreen(TutorialView1* overlay) {
    static int64_t usedInFrame = -1;
    if (!Input::BackPressed() || usedInFrame == Time::Frame()) return false;
    if (GlobalGUI::I().IsAnyCurtainUp() || ViewManager::I().IsSwitching() || DialogManager::isShowLoadingIAP)
        return false;
    const bool guided = overlay && overlay->isTutorialRunning;
    if (!guided && !DialogManager::IsAnyShown()) return true;
    // Noted before acting: once Hide has removed the dialog, another caller in this frame could
    // take the same press.
    usedInFrame = Time::Frame();
    if (guided) {
        overlay->Advance();
    } else if (!DialogManager::CurrentDialog()->isSkipDevice) {
        DialogManager::Hide();
    }
    return false;
}

}  // namespace gm
