#include "shell/screens/ViewManager.h"

#include "engine/base/Log.h"
#include "engine/data/Fields.h"
#include "engine/render/DrawScene.h"
#include "engine/render/Picture.h"
#include "engine/ui/UIPooling.h"

namespace gm {
namespace {

constexpr Vec2 standByPos{-1000000, 0}, originPos{0, 0};

bool HasTemplate(ViewIndex index) {
    return index >= ViewIndex::EmptyView && index <= ViewIndex::TournamentView && index != ViewIndex::UnlockFighterView;
}

void Place(View& view, Vec2 position) {
    view.node->scale = {1, 1};
    view.node->position = position;
}

template <class Popup>
Popup* MakePopup(std::string_view path, Node* parent, bool shown = true) {
    const Template found = Template::Find(path);
    Node* instance = shown ? found.Instantiate(parent) : found.InstantiateHidden(parent);
    Popup* popup = instance ? instance->GetInChildren<Popup>() : nullptr;
    if (!popup) Log::Error("[ViewManager] Not found {}", path);
    return popup;
}

}  // namespace

void ViewManager::Describe(Fields& f) {
    f("currentViewIndex", currentViewIndex);
    f("view_Pool", view_Pool);
}

Routine ViewManager::ShowFirstView() {
    co_await EndOfFrame{};
    _SwitchView(currentViewIndex, {}, {});
}

void ViewManager::SwitchView(ViewIndex viewID, Params viewParams, Callback switchAction) {
    I()._SwitchView(viewID, std::move(viewParams), std::move(switchAction));
}

void ViewManager::SwitchPrevious(Params viewParams, Callback switchAction) {
    const auto& stack = I().stackView;
    SwitchView(stack.empty() ? ViewIndex::MenuView : stack.back(), std::move(viewParams), std::move(switchAction));
}

void ViewManager::SwitchPrevious(ViewIndex viewDefault) {
    const auto& stack = I().stackView;
    SwitchView(stack.empty() || stack.back() == ViewIndex::EmptyView ? viewDefault : stack.back());
}

void ViewManager::BackEmptyWithView(ViewIndex viewID, Params viewParams, Callback switchAction) {
    I().stackView.clear();
    SwitchView(viewID, std::move(viewParams), std::move(switchAction));
}

void ViewManager::RefreshView() {
    if (View* view = I().CurrentView()) view->Refresh();
}

void ViewManager::_SwitchView(ViewIndex viewID, Params viewParams, Callback action) {
    walk_.Stop();
    paramSwitchView = std::move(viewParams);
    currentViewIndex = viewID;
    switchAction = std::move(action);
    if (!stackView.empty() && stackView.back() == viewID) {
        stackView.pop_back();
    } else if (currentView) {
        stackView.push_back(currentView->viewID);
    }
    // The walk's first steps run at once, and a screen may switch again from within them.
    const int thisSwitch = ++switches_;
    const Job walk = Start(Walk());
    if (thisSwitch != switches_) return walk.Stop();
    walk_ = walk;
}

Routine ViewManager::Walk() {
    if (const Ref<View> leaving = currentView) {
        // A screen on its way out takes no more taps: one could start a second switch from a screen that is going. Nor
        // does it let them through to what lies beneath.
        leaving->node->holdsInput = true;
        leaving->PreWalkOut();
        co_await Seconds{leaving->WalkOut()};
        leaving->WalkedOut();
        co_await NextFrame{};
        co_await NextFrame{};
        currentView = nullptr;
        UIPooling::Despawn(*leaving->node);
        co_await NextFrame{};
    }
    const Ref<View> coming = LoadNextView();
    if (!coming) co_return;
    currentView = coming;
    coming->viewID = currentViewIndex;
    coming->PreWalkIn();
    Place(*coming, originPos);
    // Only now, so that the textures which both screens use are not loaded again.
    Pictures::UnloadUnused();
    co_await Seconds{coming->WalkIn()};
    const Callback done = std::exchange(switchAction, {});
    coming->WalkedIn();
    if (done) done();
}

// Null when the screen is missing, or when its Setup has asked for another switch.
View* ViewManager::LoadNextView() {
    Node* spawned = HasTemplate(currentViewIndex) ? view_Pool->Spawn(NameOf(currentViewIndex)) : nullptr;
    View* nextView = spawned ? spawned->Get<View>() : nullptr;
    if (spawned) spawned->holdsInput = false;
    if (!nextView) {
        Log::Error("[ViewManager] Not found {}", NameOf(currentViewIndex));
        return nullptr;
    }
    Place(*nextView, standByPos);
    const int thisSwitch = switches_;
    nextView->Setup(Params(paramSwitchView).get());
    if (thisSwitch == switches_) return nextView;
    if (currentView != nextView) UIPooling::Despawn(*spawned);
    return nullptr;
}

void ViewManager::PrepareRevive() {
    if (_PopupRevive) return;
    _PopupRevive = MakePopup<ResultPopup>(RevivePopup, node, false);
    if (!_PopupRevive) return;
    _PopupRevive->Prepare();
    KeepReady(*_PopupRevive->node);
}

void ViewManager::StoreWin() {
    if (!_PopupWin) _PopupWin = MakePopup<ResultPopup>(WinPopup, node, false);
    if (_PopupWin) _PopupWin->Store();
}

void ViewManager::ShowResult(Ref<ResultPopup>& popup, std::string_view path) {
    if (!popup) popup = MakePopup<ResultPopup>(path, node);
    if (!popup) return;
    popup->Show();
    // As a dialog does, so that what it shows later, such as a button held back for a few seconds, is read ahead.
    Foresee(*popup->node);
}

void ViewManager::ShowPopupDailyGift(Callback claimCallback, std::function<void(bool)> onClose) {
    calendar_ = MakePopup<GiftCalendar>("ui/Popup/PopupDailyGift", node);
    if (calendar_) calendar_->Show(std::move(claimCallback), std::move(onClose));
}

void ViewManager::OnResetPopup() {
    for (Ref<ResultPopup>* popup : {&_PopupWin, &_PopupLose, &_PopupRevive}) {
        if (*popup) (*popup)->node->Destroy();
        *popup = nullptr;
    }
}

GM_COMPONENT(ViewManager);

}  // namespace gm
