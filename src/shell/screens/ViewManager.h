#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Singleton.h"
#include "shell/screens/Panel.h"
#include "shell/screens/View.h"

namespace gm {

class UIPooling;

// Shows one full screen at a time, with a back stack, and holds the result popups of a fight.
class ViewManager : public SingletonMono<ViewManager> {
public:
    using Params = std::shared_ptr<const ViewParams>;

    void Describe(Fields& f) override;

    // The callback runs once the new screen has walked in, unless another switch comes first.
    static void SwitchView(ViewIndex viewID, Params viewParams = {}, Callback switchAction = {});
    static void SwitchView(ViewIndex viewID, Callback switchAction) { SwitchView(viewID, {}, std::move(switchAction)); }
    static void SwitchView(Callback switchAction) { SwitchView(ViewIndex::EmptyView, {}, std::move(switchAction)); }
    // Returns to the top of the back stack; to the main menu when the stack is empty.
    static void SwitchPrevious(Params viewParams = {}, Callback switchAction = {});
    // The same, but to the default when the stack is empty or has the blank screen on top.
    static void SwitchPrevious(ViewIndex viewDefault);
    static void BackEmptyWithView(ViewIndex viewID, Params viewParams = {}, Callback switchAction = {});
    static void RefreshView();

    void ShowWin() { ShowResult(_PopupWin, WinPopup); }
    // Makes the win popup ahead, hidden, and stores the win it is going to show, for what opens before it.
    void StoreWin();
    void ShowLose() { ShowResult(_PopupLose, "ui/Popup/PopupLose"); }
    void ShowRevive() { ShowResult(_PopupRevive, RevivePopup); }
    // Makes the revive popup ahead, hidden, with its pictures loaded, since it opens the moment the hero falls.
    void PrepareRevive();
    void ShowPopupDailyGift(Callback claimCallback, std::function<void(bool)> onClose);
    // Destroys the result popups, so that the next fight starts with fresh ones.
    void OnResetPopup();

    // Null in the middle of a switch.
    View* CurrentView() const { return currentView.Get(); }
    bool IsSwitching() const { return walk_.IsRunning(); }
    bool IsGiftCalendarOpen() const { return calendar_ && calendar_->IsOpen(); }
    std::span<const ViewIndex> BackStack() const { return stackView; }

private:
    static constexpr std::string_view RevivePopup = "ui/Popup/PopupRevive", WinPopup = "ui/Popup/PopupWin";

    void Created() override { walk_ = Start(ShowFirstView()); }
    Routine ShowFirstView();
    void _SwitchView(ViewIndex viewID, Params viewParams, Callback action);
    Routine Walk();
    View* LoadNextView();
    void ShowResult(Ref<ResultPopup>& popup, std::string_view path);

    ViewIndex currentViewIndex = ViewIndex::EmptyView;
    Ref<UIPooling> view_Pool;
    Ref<View> currentView;
    std::vector<ViewIndex> stackView;
    Params paramSwitchView;
    Callback switchAction;
    Ref<ResultPopup> _PopupWin, _PopupLose, _PopupRevive;
    Ref<GiftCalendar> calendar_;
    Job walk_;
    int switches_ = 0;
};

}  // namespace gm
