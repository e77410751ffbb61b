/*
 * Runs one store chest that opens for a key, for gems or, when its timer has run out, for nothing.
 * What differs between chests comes through member pointers in the rules and deals, so the same
 * code reads and spends whichever key the rules name. The free, key and gem paths share one reward
 * step, while the frame update and the item-change event keep the texts and the visible state
 * current.
 */
#include "store/tabs/TabChest.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/player/CurrentUser.h"
#include "core/player/DataManager.h"
#include "core/player/PaidAction.h"
#include "engine/animation/Animator.h"
#include "engine/data/Fields.h"
#include "engine/text/Localization.h"
#include "engine/text/StringExtensions.h"
#include "engine/ui/Text.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/params/RewardParams.h"
#include "store/tabs/PopupIAP.h"

namespace gm {

void TabChest::Describe(Fields& f) {
    f("txtTimeSchedule", txtTimeSchedule);
    f("txtKey", txtKey);
    f("txtKey2", txtKey2);
    f("objFree", objFree);
    f("objNokey", objNokey);
    f("objHasKey", objHasKey);
    f("skeletonGraphic", skeletonGraphic);
    f.Handler("OnOpenFree", this, &TabChest::OnOpenFree);
    f.Handler("OnOpenGem", this, &TabChest::OnOpenGem);
    f.Handler("OnOpenKey", this, &TabChest::OnOpenKey);
}

void TabChest::Enabled() {
    iapView = node->GetInParent<PopupIAP>();
    DataManager::I().OnItemChange.Add(this, &TabChest::OnRefressItem);
    // Each finished clip is followed by the idle clip, itself included, so a new idle_ takes
    // effect when the running clip ends.
    skeletonGraphic->OnComplete.Add(this, [this](std::string_view) { skeletonGraphic->Play(idle_); });
    ChooseIdle();
    OnRefressItem();
    // The qualified call runs this class's own update, not an override, so the timer text and
    // state are right without waiting for the next frame.
    TabChest::Update();
}

void TabChest::Update() {
    if (Timer().IsCounDown()) {
        const std::string wait = Localization::Format("Chest.GetForFree", " " + Timer().GetTimer());
        txtTimeSchedule->SetText(StringExtensions::ToUpper(wait));
    } else {
        txtTimeSchedule->SetText("");
        OnShowFree();
    }
}

void TabChest::Disabled() { DataManager::I().OnItemChange.Remove(this); }

void TabChest::OnOpenFree() {
    const PaidAction paid;
    if (Timer().IsCounDown()) return;
    OnOpenReward(one_);
    Timer().OnResetTimer();
    // Update changes only the text while the timer counts, so this refresh is what swaps the free
    // state for a key state.
    OnRefressItem();
    LogKeysSpent(one_);
}

void TabChest::OnOpenKey() {
    const PaidAction paid;
    if (Keys() < 1) return iapView->GoToPanel(PopupIAP::TypePopup::PACKS);
    (DataManager::I().*rules_.spendKeys)(1, one_.location);
    OnOpenReward(one_);
}

void TabChest::OpenForGems(const Deal& deal) {
    const PaidAction paid;
    if (DataManager::I().diamond() < deal.gems) return iapView->GoToPanel(PopupIAP::TypePopup::GEMS);
    DataManager::I().SpendDiamond(deal.gems, deal.location);
    OnOpenReward(deal);
    LogKeysSpent(deal);
}

int TabChest::Keys() const { return (DataManager::I().*rules_.keys)(); }

CountdownTimer& TabChest::Timer() const { return CurrentUser::main()->*rules_.timer; }

void TabChest::OnRefressItem() {
    txtKey->SetText(std::to_string(Keys()) + "/1");
    txtKey2->SetNumber(Keys());
    if (Timer().IsCounDown()) ShowKeys();
}

void TabChest::ShowKeys() { ShowState(Keys() > 0 ? *objHasKey : *objNokey); }

void TabChest::OnShowFree() { ShowState(*objFree); }

void TabChest::ShowState(const Node& state) {
    // Comparing addresses leaves exactly one of the three states active.
    for (const Ref<Node> each : {objFree, objNokey, objHasKey}) each->SetActive(each.Get() == &state);
}

void TabChest::OnOpenReward(const Deal& deal) {
    DataManager::I().UpdateDailyMission(rules_.mission, 1);
    skeletonGraphic->Play("OPEN");
    AudioManager::I().PlaySound(MenuSoundIndex::OPEN_CARD);
    RewardParams cards;
    (cards.*deal.fill)();
    DialogManager::Show(DialogIndex::PopupShowReward, cards);
    ChooseIdle();
}

// With the timer running, 0 keys give IDLE and 1 key gives IDLE_OPEN; once it has run out the clip
// is IDLE_OPEN with or without a key.
void TabChest::ChooseIdle() { idle_ = Timer().IsCounDown() && Keys() < 1 ? "IDLE" : "IDLE_OPEN"; }

void TabChest::LogKeysSpent(const Deal& deal) const {
    AnalyticsManager::instance().spend_virtual_currency(rules_.keyItem, deal.chests, "", deal.location);
}

}  // namespace gm
