#include <cerrno>

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "engine/services/Platform.h"
#include "engine/text/Localization.h"
#include "shell/SceneIndex.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/params/MessageParams.h"

namespace gm {
namespace {

// What the player can do about a refusal, by the system's reason for it.
std::string_view RefusalText(int systemError) {
    switch (systemError) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return "Storage.Full";
        case EACCES:
        case EPERM:
        case EROFS: return "Storage.Locked";
        default: return "Storage.CannotSave";
    }
}

}  // namespace

// Tells the player what the log alone would keep from them: once that a damaged save file gave way to the last good
// copy, and once each time that progress stops reaching the disk. Both wait for a menu, so that the dialog is read over
// a screen that stays and never over a fight.
class StorageNotices : public Component {
    void Update() override {
        if (Scenes::IsLoading() || Scenes::Current() != SceneIndex::MainScene) return;
        const Preferences& prefs = Platform::I().Prefs();
        if (!restoreTold_ && prefs.Started() == Preferences::Start::Restored) restoreTold_ = Tell("Storage.Restored");
        if (!prefs.Failing())
            refusalTold_ = false;
        else if (!refusalTold_)
            refusalTold_ = Tell(RefusalText(prefs.SystemError()));
    }

    static bool Tell(std::string_view text) {
        return DialogManager::Show(DialogIndex::MessageDialog, MessageDialogParams(Localization::Get(text)));
    }

    bool restoreTold_ = false, refusalTold_ = false;
};

GM_COMPONENT(StorageNotices);

}  // namespace gm
