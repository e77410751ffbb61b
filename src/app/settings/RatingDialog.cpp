/*
 * Asks for a rating and closes on either answer. Yes settles the question for good and leads to
 * the store page; No leaves the counter alone and says thanks in a second dialog.
 */
#include "core/analytics/AnalyticsManager.h"
#include "core/player/DataManager.h"
#include "engine/data/Fields.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/params/MessageParams.h"
#include "shell/services/StorePage.h"

namespace gm {
namespace {

// The result screens ask only while the counter is below this.
constexpr int NeverAskAgain = 12;

class RatingDialog : public BaseDialog {
    void Describe(Fields& f) override {
        BaseDialog::Describe(f);
        f.Handler("OnYes", this, &RatingDialog::OnYes);
        f.Handler("OnNo", this, &RatingDialog::OnNo);
    }

    void OnYes() {
        AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
        Close();
        // The limit itself is enough, as 12 is no longer below 12. It is saved before the store
        // page takes the player out of the game.
        DataManager::I().saveData.ratingCounter = NeverAskAgain;
        DataManager::I().SaveGameData();
        OpenStorePage(AnalyticsManager::I().remote.appid_android());
    }

    void OnNo() {
        AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
        Close();
        DialogManager::Show(DialogIndex::MessageDialog, MessageDialogParams("Thanks you!"));
    }
};

GM_COMPONENT(RatingDialog);

}  // namespace
}  // namespace gm
