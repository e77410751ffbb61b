#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/Template.h"
#include "shell/dialogs/BaseDialog.h"

namespace gm {

class UIPooling;

// The stack of open dialogs, of which only the top one can be hidden.
class DialogManager : public SingletonMono<DialogManager> {
public:
    // True while a purchase is waiting, when nothing can be hidden.
    static inline bool isShowLoadingIAP = false;
    // Where coins and gems fly to, local to the manager. The top bar keeps them up to date.
    Vec2 vtTargetCoin{0, 0}, vtTargetDiamond{0, 0};
    // Coins and gems that were booked as they were paid for, and have not been shown yet: the top bar leaves them out
    // until their icons land.
    int coinsToShow = 0, gemsToShow = 0;

    void Describe(Fields& f) override;

    // Gives the dialog, or null when it is missing or has closed itself at once. One that is open already moves to the
    // top.
    static BaseDialog* Show(DialogIndex dialogID) { return I()._Show(dialogID, nullptr); }
    static BaseDialog* Show(DialogIndex dialogID, const DialogParams& params) { return I()._Show(dialogID, &params); }
    // For a dialog that has no index.
    static BaseDialog* Show(std::string_view templateName) {
        return I().Open(templateName, DialogIndex::None, nullptr);
    }
    static void Hide() { Hide(CurrentDialog()); }
    static void Hide(BaseDialog* dialog) { HideAndRun(dialog, {}); }
    static void HideAndRun(BaseDialog* dialog, const Callback& callback);

    // The top dialog; after the last one has closed, still that one, with isShow false.
    static BaseDialog* CurrentDialog() { return I().currentDialog.Get(); }
    static bool IsAnyShown() { return !I().dialogStack.empty(); }
    // Bottom first.
    std::span<const Ref<BaseDialog>> Stack() const { return dialogStack; }

    void OnShowLoadingIAP();
    void OnHideLoadingIAP();

    // Pays the value at once, logged share by share, and shows it in up to ten icons (a share each) that fly from a
    // place in the world: the top bar counts each one's share as it lands.
    void OnClaimCoin(int value, const std::string& location, Vec2 from, Vec2 to, Callback oneDone = {},
                     Callback allDone = {});
    void OnClaimDiamond(int value, const std::string& location, Vec2 from, Vec2 to, Callback oneDone = {},
                        Callback allDone = {});
    // Pays the value at once, logged in the shares that its flight will show, and holds it back from the top bar
    // until that flight shows it.
    void BookCoin(int value, const std::string& location);
    void BookDiamond(int value, const std::string& location);
    // The same flight for coins or gems that are booked already and held back from the top bar: each icon lets the
    // top bar count its share as it lands, and books nothing.
    void ShowBookedCoin(int value, Vec2 from, Vec2 to);
    void ShowBookedDiamond(int value, Vec2 from, Vec2 to);
    // Lets the top bar count booked coins or gems that are not going to be shown.
    static void ReleaseHeld(int coins, int gems);

private:
    friend class BaseDialog;

    BaseDialog* _Show(DialogIndex dialogID, const DialogParams* params);
    BaseDialog* Open(std::string_view templateName, DialogIndex dialogID, const DialogParams* params);
    void Raise(BaseDialog& dialog);
    void Dismiss(BaseDialog& dialog);

    Ref<UIPooling> dialog_Pool;
    Ref<Node> tfLoadingIAP;
    Template fxClaimCoin, fxClaimDiamond;
    std::vector<Ref<BaseDialog>> dialogStack;
    Ref<BaseDialog> currentDialog;
};

}  // namespace gm
