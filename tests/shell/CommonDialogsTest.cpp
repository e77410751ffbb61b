/*
 * Opens the stock dialogs and answers them by tapping a button, found by the handler it calls in
 * the dialog that DialogManager gives as current. The callbacks handed over in the params record
 * what happened, so the tests can check when an answer runs, what one opening leaves to the next
 * and which answer quits.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/params/MessageParams.h"
#include "support/ShellFixture.h"

namespace gm {
namespace {

class CommonDialogs : public ShellFixture {
protected:
    static Node& Top() { return *DialogManager::CurrentDialog()->node; }

    static void Tap(std::string_view handler) {
        for (Button* button : Top().AllInChildren<Button>())
            if (button->TapAction().Calls(handler)) return button->PointerUp(true);
        FAIL() << handler;
    }
};

TEST_F(CommonDialogs, AnAnswerRunsAfterTheDialogHasClosedAndMayAskAgain) {
    std::string answers;
    const YesNoDialogParams second(
        "Sure?", [&] { answers += "yes"; }, [&] { answers += "no"; });
    DialogManager::Show(DialogIndex::YesNoDialog, YesNoDialogParams("Go?", [&] {
                            // The first dialog is already gone when this runs, hence "closed " and
                            // not "open "; second can then take its place and be answered by OnNo.
                            answers += DialogManager::IsAnyShown() ? "open " : "closed ";
                            DialogManager::Show(DialogIndex::YesNoDialog, second);
                        }));
    Tap("OnYes");
    Tap("OnNo");
    EXPECT_EQ(answers, "closed no");
    EXPECT_FALSE(DialogManager::IsAnyShown());
}

TEST_F(CommonDialogs, TheCloseLabelOutlivesAnOpeningButTheCallbacksDoNot) {
    int calls = 0;
    MessageWithOptionDialogParams first("Short of gems", "Shop", [&] { ++calls; });
    first.defaultOption = "Later";
    DialogManager::Show(DialogIndex::MessageWithOptionDialog, first);
    Tap("OnOption");
    // Neither a label nor a callback is given this time: the label stays Later and calls stays at
    // 1.
    DialogManager::Show(DialogIndex::MessageWithOptionDialog, MessageWithOptionDialogParams("Again", "Go"));
    EXPECT_EQ(Top().FindDeepChild("okText")->Get<Text>()->GetText(), "Later");
    Tap("OnOption");
    EXPECT_EQ(calls, 1);
}

TEST_F(CommonDialogs, OnlyConfirmingQuitsTheGame) {
    for (const std::string_view handler : {"OnCancel", "OnOK"}) {
        DialogManager::Show(DialogIndex::ExitGameDialog);
        Tap(handler);
        EXPECT_EQ(World::IsQuitRequested(), handler == "OnOK");
    }
}

}  // namespace
}  // namespace gm
