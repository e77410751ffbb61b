/*
 * Takes the game from launch to its first playable scene as a chain of callbacks, where each stage
 * starts the next one when it reports back, so a later stage can rely on what the earlier ones
 * loaded. The chain ends in a coroutine that branches on a stored flag: a first launch goes
 * straight into a tutorial fight, a later one through a version check. That check either goes on
 * to the main scene or puts up a prompt whose closing decides what follows.
 */
#include "core/analytics/AnalyticsManager.h"
#include "core/player/DataManager.h"
#include "core/player/Offers.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/data/Fields.h"
#include "engine/services/Platform.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"
#include "shell/LanguageSetting.h"
#include "shell/SceneIndex.h"
#include "shell/curtains/Curtains.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/params/MessageParams.h"
#include "shell/services/StorePage.h"

namespace gm {

// The start-up chain: language, tables, the player's record, the match state, a pause on the logo, the first scene.
class BootGameManager : public Component {
    void Describe(Fields& f) override {
        f("version_current", version_current);
        f("pauseSeconds", pauseSeconds_);
        f("tutorialOpponent", tutorialOpponent_);
        f("txtVersion", txtVersion);
    }

    void Created() override { Localization::SetLanguage(LanguageSetting::Stored()); }

    void Started() override {
        txtVersion->SetText(fmt::format("v.{}", Platform::Version()));
        ConfigDataManager::I().Init(WhileAlive(this, [this] { EndInitConfig(); }));
    }

    void EndInitConfig() {
        DataManager::I().Init([this] { OnInitDataDone(); });
    }
    void OnInitDataDone() {
        GameManager::I().Init([this] { OnGameDataDone(); });
    }
    void OnGameDataDone() { Start(InitGame()); }

    Routine InitGame() {
        co_await Seconds{pauseSeconds_};
        const StoredInt doubled = Offers::GemPackDoubled(Remote().GetIDPackX2());
        // Only a missing record is filled in, so a value stored by an earlier run, even 0,
        // survives the next launch.
        if (!doubled.Exists()) doubled.Set(1);
        // The mere existence of the record marks a later launch. It is written before the tutorial
        // starts, so a player who quits halfway is not sent there again.
        if (const StoredInt launched{"qwix.first"}; launched.Exists()) {
            CheckForUpdate();
        } else {
            launched.Set(1);
            EnterTutorial();
        }
    }

    void EnterTutorial() const {
        GameManager& match = GameManager::I();
        // The fighters and the mode go into the shared match state before the scene is asked for,
        // as nothing else is handed over with the request.
        match.SetPlayer(0);
        match.npc = tutorialOpponent_;
        match.gameMode = GameMode::VERSUS;
        GlobalGUI::I().loadMainMenu->ShowBackground(SceneIndex::Tutorial);
    }

    void CheckForUpdate() {
        using Key = RemoteValues::RemoteKey;
        const std::string storeId = Remote().appid_android();
        // The fraction of the remote number is dropped: against 12.9 a build numbered 12 is up to
        // date, and one numbered 11 is outdated.
        const bool outdated = version_current < std::trunc(Remote().GetDoubleValue(Key::VersionCurrent));
        if (!outdated || storeId.empty()) return EnterMainScene();

        const std::string& message = Localization::Get("Tutorial.UpdateGame");
        // Copies the id, because the dialog closes long after this method has returned.
        const Callback openStore = [storeId] { OpenStorePage(storeId); };
        // A locked update has the store page as its only way on: closing the message opens it, and
        // the main scene is not entered.
        if (std::trunc(Remote().GetDoubleValue(Key::LockUpdate)) == 1)
            return Prompt(DialogIndex::MessageDialog, MessageDialogParams(message), openStore);
        // Here the store hangs on the dialog's option instead, while closing the dialog leads on
        // to the main scene.
        const MessageWithOptionDialogParams offer(message, Localization::Get("Tutorial.UpdateGame2"), openStore);
        Prompt(DialogIndex::MessageWithOptionDialog, offer, EnterMainScene);
    }

    void Prompt(DialogIndex index, const DialogParams& params, Callback whenClosed) {
        if (BaseDialog* dialog = DialogManager::Show(index, params))
            dialog->onClose.AddOnce(this, std::move(whenClosed));
    }

    // Quitting closes the prompt too, which is no answer to it.
    void Quitting() override {
        if (BaseDialog* dialog = DialogManager::CurrentDialog()) dialog->onClose.Remove(this);
    }

    static void EnterMainScene() { GlobalGUI::I().loadMainMenu->ShowBackground(SceneIndex::MainScene); }
    static const RemoteValues& Remote() { return AnalyticsManager::instance().remote; }

    int version_current = 0, tutorialOpponent_ = 0;
    float pauseSeconds_ = 0;
    Ref<Text> txtVersion;
};

GM_COMPONENT(BootGameManager);

}  // namespace gm
