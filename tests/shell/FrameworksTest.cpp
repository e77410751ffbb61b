/*
 * Plays the screen and dialog managers with probes that record what is called on them. The fixture
 * builds a small scene with a pool of views and a pool of dialogs. Views append lines with the
 * frame number to the shared story, which is cleared once the scene has settled, while dialogs
 * count their walk-ins and walk-outs. Tests then switch, show, hide or press back, run the frames
 * needed, and compare story, counters, stacks and logged errors.
 */
#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/PointerRouter.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/screens/BackKey.h"
#include "shell/screens/ViewManager.h"
#include "support/Snippets.h"

namespace gm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> story;

struct ProbeView : View {
    void Tell(const char* what) { story.push_back(fmt::format("{} {} {}", Time::Frame(), node->name, what)); }
    void Setup(const ViewParams*) override { Tell("Setup"); }
    void PreWalkOut() override { Tell("PreWalkOut"); }
    void WalkedIn() override { Tell("WalkedIn"); }
    void WalkedOut() override { Tell("WalkedOut"); }
    void Disabled() override { Tell("hidden"); }
    void Update() override {
        if (BackKey::ReachesScreen()) Tell("back");
    }
};
GM_COMPONENT(ProbeView);

enum class Quirk { None, HidesInSetup, HidesInWalkIn, DeactivatesInSetup, DeactivatesInWalkIn };

struct ProbeDialog : BaseDialog {
    // Static because it must be set before Show reaches Setup and WalkIn. It outlasts a test, so
    // the fixture resets it.
    static inline Quirk quirk = Quirk::None;
    int walkIns = 0, firstWalkIns = 0, walkOuts = 0;

    using BaseDialog::Close;

    void Misbehave(Quirk hides, Quirk deactivates) {
        if (quirk == hides) DialogManager::Hide();
        if (quirk == deactivates) SetActive(false);
    }
    void Setup(const DialogParams*) override { Misbehave(Quirk::HidesInSetup, Quirk::DeactivatesInSetup); }
    void WalkIn() override {
        ++walkIns;
        // A bool added as 0 or 1, so this counts the walk-ins that began an opening, not those
        // after a dialog on top has closed.
        firstWalkIns += IsFirstWalkIn();
        Misbehave(Quirk::HidesInWalkIn, Quirk::DeactivatesInWalkIn);
    }
    void WalkOut() override { ++walkOuts; }
};
GM_COMPONENT(ProbeDialog);

class Frameworks : public testing::Test {
protected:
    static constexpr DialogIndex A = DialogIndex::PopupIAP, B = DialogIndex::PopupLife;

    Frameworks() {
        ProbeDialog::quirk = Quirk::None;
        // Four views and two dialogs get both a snippet and a pool entry. UnlockFighterView and
        // PopupBuyPacks have neither, which the tests of missing ones rely on.
        for (const std::string name : {"EmptyView", "ShopView", "HelpView"})
            WriteSnippet("v/" + name + ".xml", "<ProbeView/>");
        WriteSnippet("v/MenuView.xml", R"(<ProbeView><Button name="go" size="100"/></ProbeView>)");
        for (const std::string name : {"PopupIAP", "PopupLife"}) WriteSnippet("d/" + name + ".xml", "<ProbeDialog/>");
        BuildSnippet(R"(<Node>
            <Canvas><ViewManager component="UIPooling" view_Pool="." tfParent="." strRoot="v">
                <Repeat><With n="EmptyView"/><With n="MenuView"/><With n="ShopView"/><With n="HelpView"/><uIPoolObjects templateName="${n}"/></Repeat>
            </ViewManager></Canvas>
            <DialogManager component="UIPooling" dialog_Pool="." tfParent="." strRoot="d">
                <uIPoolObjects templateName="PopupIAP"/><uIPoolObjects templateName="PopupLife"/><Node name="tfLoadingIAP"/>
            </DialogManager>
            <GlobalGUI><Node active="false"><LoadUIView name="loadUIView"/>
                <Node name="loadBattle" component="LoadBattle" textLoading="progressTx"><Text name="progressTx"/><Image name="imgProgress"/></Node>
                <Node name="loadMainMenu" component="LoadMainMenu" textLoading="progressTx" progressTx="progressTx" imgProgress="imgProgress"/>
            </Node></GlobalGUI>
        </Node>)");
        RunFrames(10);
        story.clear();
    }

    // Dereferences what the manager returns, so it suits only openings that succeed; one that
    // fails or closes itself gives null.
    static ProbeDialog& Show(DialogIndex index) { return *static_cast<ProbeDialog*>(DialogManager::Show(index)); }
    static std::vector<ViewIndex> BackStack() {
        return {ViewManager::I().BackStack().begin(), ViewManager::I().BackStack().end()};
    }
    static void Visit(std::initializer_list<ViewIndex> views) {
        for (const ViewIndex view : views) {
            ViewManager::SwitchView(view);
            // A switch takes five frames. Asking for the next view sooner would override this one
            // before it had arrived.
            RunFrames(5);
        }
    }
    static void PressBack() {
        Input::PushKey(Input::BackKey, true);
        Input::PushKey(Input::BackKey, false);
        RunFrames(2);
    }
};

TEST_F(Frameworks, ASwitchTakesFiveFrames) {
    ViewManager::SwitchView(ViewIndex::MenuView, [] { story.push_back(fmt::format("{} done", Time::Frame())); });
    RunFrames(9);
    EXPECT_THAT(story, ElementsAre("10 EmptyView PreWalkOut", "11 EmptyView WalkedOut", "13 EmptyView hidden",
                                   "14 MenuView Setup", "15 MenuView WalkedIn", "15 done"));
    EXPECT_THAT(Log::Errors(), IsEmpty());
}

TEST_F(Frameworks, ALaterSwitchOverridesAndAMissingScreenIsReported) {
    ViewManager::SwitchView(ViewIndex::MenuView, [] { ADD_FAILURE(); });
    RunFrames(3);
    ViewManager::SwitchView(ViewIndex::ShopView);
    EXPECT_EQ(ViewManager::I().CurrentView()->viewID, ViewIndex::ShopView);
    Visit({ViewIndex::UnlockFighterView});
    EXPECT_THAT(Log::Errors(), ElementsAre("[ViewManager] Not found UnlockFighterView"));
    EXPECT_EQ(ViewManager::I().CurrentView(), nullptr);
}

TEST_F(Frameworks, AScreenOnItsWayOutTakesNoTapsAndTakesThemAgainWhenItComesBack) {
    const auto reachable = [] { return PointerRouter::TargetAt({0, 0}) != nullptr; };
    Visit({ViewIndex::MenuView});
    EXPECT_TRUE(reachable());
    const Node* menu = ViewManager::I().CurrentView()->node;
    ViewManager::SwitchView(ViewIndex::ShopView);
    // The leaving view is hidden three frames after the switch, so checks at 0, 1 and 2 cover the
    // time it still stands there. HitTest still meets its node, which keeps the tap from what lies
    // behind.
    for (int frame = 0; frame < 3; ++frame, RunFrames()) {
        EXPECT_FALSE(reachable()) << "frame " << frame;
        EXPECT_EQ(PointerRouter::HitTest({0, 0}), menu) << "frame " << frame << ": a tap must go no further";
    }
    RunFrames(2);
    Visit({ViewIndex::MenuView});
    EXPECT_TRUE(reachable());
}

TEST_F(Frameworks, TheBackStackPopsOnAReturn) {
    using enum ViewIndex;
    // EmptyView, MenuView and ShopView pile up on the way to HelpView. ShopView is then found on
    // the stack, so the return drops it instead of pushing HelpView, and two entries remain.
    Visit({MenuView, ShopView, HelpView, ShopView});
    EXPECT_THAT(BackStack(), ElementsAre(EmptyView, MenuView));
    ViewManager::SwitchPrevious();
    RunFrames(5);
    // MenuView is current and only EmptyView is below it. HelpView is not on the stack, so going
    // there pushes MenuView as a forward switch would.
    ViewManager::SwitchPrevious(HelpView);
    RunFrames(5);
    EXPECT_THAT(BackStack(), ElementsAre(EmptyView, MenuView));
    ViewManager::BackEmptyWithView(ShopView);
    RunFrames(5);
    EXPECT_THAT(BackStack(), ElementsAre(HelpView));
    // Returning to HelpView empties the stack, and SwitchPrevious with nothing to go back to picks
    // MenuView.
    Visit({HelpView});
    ViewManager::SwitchPrevious();
    RunFrames(5);
    EXPECT_EQ(ViewManager::I().CurrentView()->viewID, MenuView);
}

TEST_F(Frameworks, OnlyTheTopDialogHidesAndTheOneBeneathWalksInAgain) {
    ProbeDialog &a = Show(A), &b = Show(B);
    DialogManager::HideAndRun(&a, [] { ADD_FAILURE(); });
    EXPECT_THAT(Log::Errors(), ElementsAre("[DialogManager] Hide wrong dialog!!!", "Current dialog: PopupLife",
                                           "Hide dialog: PopupIAP"));
    DialogManager::I().OnShowLoadingIAP();
    // Has no effect while the loading sign is up; the same call after OnHideLoadingIAP closes b.
    DialogManager::Hide();
    EXPECT_TRUE(b.isShow);
    DialogManager::I().OnHideLoadingIAP();
    DialogManager::Hide();
    // The lower dialog walks in once on opening and once more when b leaves, and only the former
    // counts as first.
    EXPECT_EQ(std::tuple(a.walkIns, a.firstWalkIns, b.walkOuts), std::tuple(2, 1, 1));
    DialogManager::Hide();
    // CurrentDialog keeps pointing to the last dialog after it has closed, so isShow is what
    // tells.
    EXPECT_EQ(DialogManager::CurrentDialog(), &a);
    EXPECT_FALSE(a.isShow);
}

TEST_F(Frameworks, ADialogClosingItselfUnderAnotherLeavesTheOneOnTopAsItIs) {
    ProbeDialog& a = Show(A);
    ProbeDialog& b = Show(B);
    a.Close();
    EXPECT_FALSE(a.isShow);
    EXPECT_TRUE(DialogManager::CurrentDialog() == &b && b.isShow && b.walkIns == 1);
    EXPECT_EQ(DialogManager::I().Stack().size(), 1u);
    EXPECT_THAT(Log::Errors(), IsEmpty());
    DialogManager::Hide();
    EXPECT_FALSE(DialogManager::IsAnyShown());
}

TEST_F(Frameworks, AnActionForOneOpeningRunsOnceAndMayOpenTheSameDialogAgain) {
    Component &caller = Node::Create("caller").Add<Component>(), &gone = Node::Create("gone").Add<Component>();
    ProbeDialog& a = Show(A);
    a.onClose.AddOnce(&caller, [] { Show(A); });
    a.onClose.AddOnce(&gone, [] { ADD_FAILURE(); });
    gone.node->DestroyNow();
    DialogManager::Hide();
    // The first Hide ran the action, which opened the dialog again. The action was spent by then,
    // so the second Hide leaves it closed; both openings count as first walk-ins.
    EXPECT_TRUE(a.isShow && a.IsLive());
    DialogManager::Hide();
    EXPECT_FALSE(DialogManager::IsAnyShown());
    EXPECT_EQ(std::tuple(a.walkIns, a.firstWalkIns, a.walkOuts), std::tuple(2, 2, 2));
}

TEST_F(Frameworks, ADialogThatClosesAsItOpensLeavesTheOneBeneathUntouched) {
    const ProbeDialog& a = Show(A);
    for (const Quirk quirk :
         {Quirk::HidesInSetup, Quirk::HidesInWalkIn, Quirk::DeactivatesInSetup, Quirk::DeactivatesInWalkIn}) {
        // Set after a has opened, so only b misbehaves. The walk-in count of 1 shows that a was
        // not walked in again when b went.
        ProbeDialog::quirk = quirk;
        EXPECT_EQ(DialogManager::Show(B), nullptr);
        EXPECT_EQ(DialogManager::I().Stack().size(), 1u);
        EXPECT_TRUE(DialogManager::CurrentDialog() == &a && a.isShow && a.walkIns == 1);
    }
    World::Quit();
}

TEST_F(Frameworks, AMissingDialogIsReportedByItsIndexAndChangesNothing) {
    const ProbeDialog& a = Show(A);
    EXPECT_EQ(DialogManager::Show(DialogIndex::PopupBuyPacks), nullptr);
    EXPECT_EQ(DialogManager::Show(static_cast<DialogIndex>(14)), nullptr);
    EXPECT_THAT(Log::Errors(), ElementsAre("View prefab not found PopupBuyPacks", "View prefab not found 14"));
    EXPECT_TRUE(DialogManager::CurrentDialog() == &a && DialogManager::I().Stack().size() == 1u);
}

TEST_F(Frameworks, TheBackKeyClosesDialogsBeforeItReachesTheScreen) {
    ProbeDialog& a = Show(A);
    a.isSkipDevice = true;
    // isSkipDevice makes the dialog swallow the key: it stays open and the screen hears nothing
    // either.
    PressBack();
    EXPECT_TRUE(a.isShow);
    a.isSkipDevice = false;
    PressBack();
    EXPECT_FALSE(a.isShow);
    EXPECT_THAT(story, IsEmpty());
    PressBack();
    // The fixture's ten frames and two presses of two make 14, so the third press is told in frame
    // 15.
    EXPECT_THAT(story, ElementsAre("15 EmptyView back"));
}

}  // namespace
}  // namespace gm
