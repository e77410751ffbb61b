#include <cerrno>

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "engine/services/Platform.h"
#include "engine/text/Localization.h"
#include "shell/SceneIndex.h"
#include "shell/dialogs/BaseDialog.h"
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
        case EROFS:
        // The folder is gone, or could not be made.
        case ENOENT:
        case ENOTDIR: return "Storage.Locked";
        default: return "Storage.CannotSave";
    }
}

// What a start that found the save damaged made of it. The game's own check of the stored values is that its player
// record reads: what fails it is the record, and the rest is kept. Where the damaged file could not be set aside, the
// notice says that it was left as it is.
std::string_view StartText(Preferences::Start start, bool leftInPlace) {
    switch (start) {
        case Preferences::Start::Sound: return {};
        case Preferences::Start::Restored: return leftInPlace ? "Storage.RestoredInPlace" : "Storage.Restored";
        case Preferences::Start::KeptAltered: return "Storage.KeptAltered";
        case Preferences::Start::KeptInPart: return "Storage.KeptInPart";
        case Preferences::Start::RestoredInPart:
            return leftInPlace ? "Storage.RestoredInPartInPlace" : "Storage.RestoredInPart";
        case Preferences::Start::RestoredAltered: return "Storage.RestoredAltered";
        case Preferences::Start::Afresh: return leftInPlace ? "Storage.LostInPlace" : "Storage.Lost";
    }
    return {};
}

}  // namespace

// Tells the player what the log alone would keep from them: once what a start did with a damaged save, and once each
// time that progress stops reaching the disk. Both wait for a menu, so that the dialog is read over a screen that
// stays and never over a fight.
class StorageNotices : public Component {
    void Update() override {
        if (Scenes::IsLoading() || Scenes::Current() != SceneIndex::MainScene) return;
        const Preferences& prefs = Platform::I().Prefs();
        if (const std::string_view start = StartText(prefs.Started(), prefs.LeftInPlace());
            !startTold_ && !start.empty()) {
            startNotice_ = Tell(start);
            startTold_ = static_cast<bool>(startNotice_);
        }
        // Both notices take the one message dialog: the refusal waits for the player to close the start's.
        if (startNotice_ && startNotice_->isShow) return;
        if (!prefs.Failing())
            refusalTold_ = false;
        else if (!refusalTold_)
            refusalTold_ = Tell(RefusalText(prefs.SystemError())) != nullptr;
    }

    static BaseDialog* Tell(std::string_view text) {
        return DialogManager::Show(DialogIndex::MessageDialog, MessageDialogParams(Localization::Get(text)));
    }

    bool startTold_ = false, refusalTold_ = false;
    Ref<BaseDialog> startNotice_;
};

GM_COMPONENT(StorageNotices);

}  // namespace gm
