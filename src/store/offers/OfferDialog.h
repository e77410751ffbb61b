#pragma once

#include "shell/audio/AudioManager.h"
#include "shell/dialogs/BaseDialog.h"

namespace gm {

// Base of the store's dialogs, whose way out is a sound and nothing more.
class OfferDialog : public BaseDialog {
public:
    void Describe(Fields& f) override;

protected:
    void OnBack();

private:
    MenuSoundIndex backSound = MenuSoundIndex::CLICK;
};

}  // namespace gm
