// The two chests of the store.
#include "core/player/CurrentUser.h"
#include "core/player/DataManager.h"
#include "core/player/EpicKeyGuide.h"
#include "engine/data/Fields.h"
#include "engine/input/Input.h"
#include "engine/text/Localization.h"
#include "engine/text/StringExtensions.h"
#include "engine/ui/Text.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/params/RewardParams.h"
#include "shell/guide/TutorialView1.h"
#include "shell/services/AdsManager.h"
#include "store/tabs/PopupIAP.h"
#include "store/tabs/TabChest.h"

namespace gm {
namespace {

// Its free opening takes a video.
class TabChestCommon : public TabChest {
public:
    // Common and One are static constants, so they can be handed to the base constructor, which
    // runs before this class's own fields exist.
    TabChestCommon() : TabChest(Common, One) {}

private:
    static constexpr Rules Common{"common_key", TypeMission::CHEST_COMMON, &CurrentUser::_CommonChestSchedule,
                                  &DataManager::commonkey, &DataManager::SpendCommonKey};
    static constexpr Deal One{50, 1, "TabChestCommon", &RewardParams::OnGecCommonData};

    void Describe(Fields& f) override {
        TabChest::Describe(f);
        f("objFreeNokey", objFreeNokey);
        f("objFreeHaskey", objFreeHaskey);
        f("txtFreeKey", txtFreeKey);
    }

    void OnOpenFree() override {
        // The free opening goes ahead only after a watched video. An abandoned one changes nothing
        // here, so the player can ask again.
        AdsManager::I().ShowRewardBasedVideo(One.location, WhileAlive(this, [this](bool watched) {
                                                 // The class name in front is needed: a plain
                                                 // OnOpenFree() would call this override and ask for
                                                 // another video.
                                                 if (watched) TabChest::OnOpenFree();
                                             }));
    }

    void OnShowFree() override {
        TabChest::OnShowFree();
        // The two nodes exclude each other at one key. No keys give "0/1", and three give "3/1".
        objFreeNokey->SetActive(Keys() < 1);
        objFreeHaskey->SetActive(Keys() >= 1);
        txtFreeKey->SetText(std::to_string(Keys()) + "/1");
    }

    Ref<Node> objFreeNokey, objFreeHaskey;
    Ref<Text> txtFreeKey;
};

// It also opens by tens, and is where the guide for the first epic key ends.
class TabChestEpic : public TabChest {
public:
    TabChestEpic() : TabChest(Epic, One) {}

private:
    static constexpr Rules Epic{"epic_key", TypeMission::CHEST_EPIC, &CurrentUser::_EpicChestSchedule,
                                &DataManager::epickey, &DataManager::SpendEpicKey};
    static constexpr Deal One{200, 1, "TabChestEpic", &RewardParams::OnGetEpicData};
    // Opening by tens differs from One only in this record, which has its own location and its own
    // RewardParams function.
    static constexpr Deal Ten{1800, 10, "TabChestEpicx10", &RewardParams::OnGetEpicDatax10};

    void Describe(Fields& f) override {
        TabChest::Describe(f);
        f("txtKeyFree2", txtKeyFree2);
        f("txtOpen1", txtOpen1);
        f("txtOpen2", txtOpen2);
        f("tutorialKey", tutorialKey);
        f.Handler("OnOpenGemx10", this, &TabChestEpic::OnOpenGemx10);
    }

    void Enabled() override {
        TabChest::Enabled();
        const std::string open = StringExtensions::ToUpper(Localization::Get("Chest.Open"));
        txtOpen1->SetText(open + " x1");
        txtOpen2->SetText(open + " x10");
        if (EpicKeyGuide::Stage.Get() != EpicKeyGuide::DueInStore) return;
        // The stage moves on before the guide is shown, so the next time the tab is enabled it
        // returns above and the guide does not start twice.
        EpicKeyGuide::Stage.Set(EpicKeyGuide::Done);
        StoredInt{tutorialKey->viewname}.Set(1);
        tutorialKey->OnShow();
    }

    // The screen beneath polls the back key too, and must not close the store over the guide. A dialog above the
    // store, the chest's cards, takes the key for itself.
    void Update() override {
        // Written on every frame before any branch, so the store gets its back key again on the
        // first update after the guide ends.
        iapView->isSkipDevice = tutorialKey->isTutorialRunning;
        if (!tutorialKey->isTutorialRunning) return TabChest::Update();
        if (Input::BackPressed() && DialogManager::CurrentDialog() == iapView.Get()) return tutorialKey->Advance();
        // TabChest::Update is skipped while the guide runs, so the keys are refreshed from here.
        ShowKeys();
    }

    void Disabled() override {
        TabChest::Disabled();
        tutorialKey->SetActive(false);
        // Leaving the tab in the middle of the guide would otherwise keep the flag set, with the
        // store still skipping the back key on other tabs.
        iapView->isSkipDevice = false;
    }

    void OnOpenGemx10() { OpenForGems(Ten); }

    void OnOpenKey() override {
        TabChest::OnOpenKey();
        // Opening with a key counts as a step of the guide. The call is made on every such
        // opening, without asking whether the guide is running.
        tutorialKey->Advance();
    }

    void OnShowFree() override {
        TabChest::OnShowFree();
        // Shows one more than the keys held: none reads as 1, two as 3.
        txtKeyFree2->SetNumber(Keys() + 1);
    }

    Ref<Text> txtKeyFree2, txtOpen1, txtOpen2;
    Ref<TutorialView1> tutorialKey;
};

GM_COMPONENT(TabChestCommon);
GM_COMPONENT(TabChestEpic);

}  // namespace
}  // namespace gm
