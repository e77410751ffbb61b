/*
 * Gives store dialogs a shared OnBack, which derived dialogs also bind to buttons of their own.
 */
#include "store/offers/OfferDialog.h"

#include "engine/data/Fields.h"

namespace gm {

void OfferDialog::Describe(Fields& f) {
    BaseDialog::Describe(f);
    f("backSound", backSound);
    f.Handler("OnBack", this, &OfferDialog::OnBack);
}

void OfferDialog::OnBack() {
    AudioManager::I().PlaySound(backSound);
    Close();
}

}  // namespace gm
