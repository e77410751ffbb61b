/*
 * Opens the message and question dialogs, the settings and the information screens. The messages
 * use the game's localized texts, so a sample shows the length and wrapping that the chosen
 * language gives.
 */
#include "engine/text/Localization.h"
#include "playtest/Sample.h"
#include "shell/dialogs/params/MessageParams.h"

namespace gm::playtest {
namespace {

// Looked up when a sample is opened, not when the static table is built, so the text need not be
// available at program start. Both message samples share it.
const std::string& LongMessage() { return Localization::Get("Tutorial.UpdateGame"); }

void OpenMessage() { DialogManager::Show(DialogIndex::MessageDialog, MessageDialogParams(LongMessage())); }

void OpenMessageWithOption() {
    // The long message goes first and the second text after it.
    const MessageWithOptionDialogParams params(LongMessage(), Localization::Get("Tutorial.UpdateGame2"));
    DialogManager::Show(DialogIndex::MessageWithOptionDialog, params);
}

void OpenQuestion() {
    DialogManager::Show(DialogIndex::YesNoDialog, YesNoDialogParams(Localization::Get("Exit.Question")));
}

const Sample samples[] = {{"MessageDialog", OpenMessage},
                          {"MessageWithOptionDialog", OpenMessageWithOption},
                          {"YesNoDialog", OpenQuestion},
                          {"ExitGameDialog", OpenDialog<DialogIndex::ExitGameDialog>},
                          {"RatingDialog", OpenDialog<DialogIndex::RatingDialog>},
                          {"SettingView", OpenDialog<DialogIndex::SettingView>},
                          {"CreditView", OpenView<ViewIndex::CreditView>},
                          {"HelpView", OpenView<ViewIndex::HelpView>},
                          {"TutorialView", OpenView<ViewIndex::TutorialView>}};

}  // namespace
}  // namespace gm::playtest
