/*
 * Switches the store's tabs and keeps their notes up to date. Setup turns away params of another
 * type before the base class sees them, then opens the requested tab through ShowPanel, which
 * GoToPanel uses as well. WalkIn draws the notes and subscribes ShowCoin to item changes, and
 * WalkOut ends that.
 */
#include "store/tabs/PopupIAP.h"

#include "core/match/MatchState.h"
#include "core/player/CurrentUser.h"
#include "core/player/DataManager.h"
#include "engine/data/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gm {
namespace {

// One finished timer is enough, so a note goes out only when both are still counting down.
bool EitherIsOver(const CountdownTimer& one, const CountdownTimer& other) {
    return !one.IsCounDown() || !other.IsCounDown();
}

}  // namespace

void PopupIAP::Describe(Fields& f) {
    OfferDialog::Describe(f);
    f("txtTitle", txtTitle);
    f("objGemsNote", objGemsNote);
    f("objCoinsNote", objCoinsNote);
    f("objChestNote", objChestNote);
    f("txtNameTabs", txtNameTabs);
    f("panels", panels);
    f("toggles", toggles);
    f("nameTab", nameTab);
    f("colorsNameTab", colorsNameTab);
    f("skeletonGem", skeletonGem);
    f("skin", skin);
    f.Handler("GoToPanel", this, &PopupIAP::GoToPanel);
    f.Handler("Back", this, &PopupIAP::OnBack);
}

void PopupIAP::Setup(const DialogParams* dialogParams) {
    const auto* params = dynamic_cast<const PopupIapParams*>(dialogParams);
    if (!params) return SetActive(false);
    OfferDialog::Setup(dialogParams);
    ShowPanel(params->targetPanel);
}

void PopupIAP::WalkIn() {
    ShowCoin();
    DataManager::I().OnItemChange.Add(this, &PopupIAP::ShowCoin);
}

void PopupIAP::WalkOut() {
    DataManager::I().OnItemChange.Remove(this);
    // Otherwise this tab would come up for a moment at the next opening, whichever is asked for.
    for (const Ref<Node> panel : panels) panel->SetActive(false);
}

void PopupIAP::GoToPanel(TypePopup tab) {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    ShowPanel(tab);
}

void PopupIAP::ShowPanel(TypePopup tab) {
    const auto open = static_cast<size_t>(tab);
    // The toggles set the number of tabs, so the captions and panels need at least as many
    // entries.
    for (size_t each = 0; each < toggles.size(); ++each) {
        toggles[each]->SetOn(each == open);
        // The open tab cannot be tapped, so it cannot be switched off by a second tap.
        toggles[each]->SetInteractable(each != open);
        // Color 0 is for the open tab's caption, color 1 for all the others.
        txtNameTabs[each]->SetColor(colorsNameTab.at(each == open ? 0 : 1));
        panels[each]->SetActive(each == open);
    }
    txtTitle->SetKey(nameTab.at(open));
}

void PopupIAP::ShowCoin() {
    const CurrentUser& user = *CurrentUser::main();
    // A key of either kind lights the chest note even while both chest timers are running.
    const bool hasKey = DataManager::I().commonkey() > 0 || DataManager::I().epickey() > 0;
    objGemsNote->SetActive(EitherIsOver(user._freeGemSchedule, user._freeGemVideoSchedule));
    objCoinsNote->SetActive(EitherIsOver(user._freeCoinSchedule, user._freeCoinVideoSchedule));
    objChestNote->SetActive(hasKey || EitherIsOver(user._CommonChestSchedule, user._EpicChestSchedule));
    skeletonGem->SetPicture(skin.at(MatchState::isHasX2Gem() ? 1 : 0));
}

GM_COMPONENT(PopupIAP);

}  // namespace gm
