/*
 * Shows coins, gems and energy, and opens the dialogs that sell them. While enabled, the bar
 * listens to the player data's OnItemChange, and each change runs OnRefreshItem, which reads all
 * three counters afresh. On being enabled it also writes the places of its coin and gem nodes into
 * the DialogManager, overwriting those of a bar enabled earlier.
 */
#include "shell/widgets/TopUIMenu.h"

#include <fmt/core.h>

#include "core/match/MatchState.h"
#include "core/player/DataManager.h"
#include "core/timers/LifeSystemTask.h"
#include "engine/base/Log.h"
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/params/StoreParams.h"

namespace gm {
namespace {

void ShowStore(PopupIapParams::TypePopup tab) {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Show(DialogIndex::PopupIAP, PopupIapParams(tab));
}

}  // namespace

void TopUIMenu::Describe(Fields& f) {
    f("txtCoin", txtCoin);
    f("txtGem", txtGem);
    f("txtTicket", txtTicket);
    f("objX2", objX2);
    f("vtCoin", vtCoin);
    f("vtGem", vtGem);
    f.Handler("OnShowCoinPacks", this, &TopUIMenu::OnShowCoinPacks);
    f.Handler("OnShowGemPacks", this, &TopUIMenu::OnShowGemPacks);
    f.Handler("OnShowTicket", this, &TopUIMenu::OnShowTicket);
}

void TopUIMenu::OnRefreshItem() {
    for (const Ref<Node> badge : objX2) badge->SetActive(MatchState::isHasX2Gem());
    const DialogManager* dialogs = DialogManager::Existing();
    // Amounts that the dialogs still hold back are left out: with 500 owned and coinsToShow at
    // 100, the text reads 400. Without a dialog manager nothing is subtracted.
    txtCoin->SetNumber(DataManager::I().krell() - (dialogs ? dialogs->coinsToShow : 0));
    txtGem->SetNumber(DataManager::I().diamond() - (dialogs ? dialogs->gemsToShow : 0));
    txtTicket->SetText(fmt::format("{}/{}", LifeSystemTask::LifeCurrent(), LifeSystemTask::MaxLife));
}

void TopUIMenu::OnShowCoinPacks() { ShowStore(PopupIapParams::TypePopup::COINS); }

void TopUIMenu::OnShowGemPacks() { ShowStore(PopupIapParams::TypePopup::GEMS); }

void TopUIMenu::OnShowTicket() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Show(DialogIndex::PopupLife);
}

void TopUIMenu::Enabled() {
    // Without player data there is nothing to read and no event to join.
    if (!DataManager::Existing()) return;
    OnRefreshItem();
    DataManager::I().OnItemChange.Add(this, &TopUIMenu::OnRefreshItem);
    HandOverFlyTargets();
}

void TopUIMenu::Disabled() {
    if (DataManager::Existing()) DataManager::I().OnItemChange.Remove(this);
}

void TopUIMenu::HandOverFlyTargets() const {
    if (!DialogManager::Existing()) return;
    DialogManager& dialogs = DialogManager::I();
    // This inverse leads from world space into the space of the dialogs' node, so the targets hold
    // positions as that node sees them.
    const Affine toDialogs = dialogs.node->LocalToWorld().Inverse();
    dialogs.vtTargetCoin = (toDialogs * vtCoin->LocalToWorld()).origin;
    dialogs.vtTargetDiamond = (toDialogs * vtGem->LocalToWorld()).origin;
    Log::Debug("vt3__({}, {})", dialogs.vtTargetCoin.x, dialogs.vtTargetCoin.y);
}

GM_COMPONENT(TopUIMenu);

}  // namespace gm
