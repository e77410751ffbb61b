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

void BaseDialog::Close() { DialogManager::Hide(this); }

void BaseDialog::Disabled() {
    if (isShow) DialogManager::I().Dismiss(*this);
}

}  // namespace gm
