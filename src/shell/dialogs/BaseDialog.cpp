#include "shell/dialogs/BaseDialog.h"

#include "engine/animation/Animator.h"
#include "engine/data/Fields.h"
#include "shell/dialogs/DialogManager.h"

namespace gm {

void BaseDialog::Describe(Fields& f) {
    f("isSkipDevice", isSkipDevice);
    contentRect = node->Find("Content");
}

void BaseDialog::Setup(const DialogParams*) {
    if (auto* anim = node->Get<Animator>(); anim && anim->HasClip("Open")) anim->Play("Open");
}

// A dialog closes itself once its video or purchase is over, and by then another may have come over it. It goes from
// beneath that one, which stays as it is.
void BaseDialog::Close() {
    if (isShow && DialogManager::CurrentDialog() != this && !DialogManager::isShowLoadingIAP)
        return DialogManager::I().Dismiss(*this);
    DialogManager::Hide(this);
}

void BaseDialog::Disabled() {
    if (isShow) DialogManager::I().Dismiss(*this);
}

}  // namespace gm
