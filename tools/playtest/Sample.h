#pragma once

#include <map>
#include <string_view>

#include "shell/dialogs/DialogManager.h"
#include "shell/screens/ViewManager.h"

namespace gm::playtest {

// How `show` opens a screen, dialog or popup, which goes by its class's name. A name may go on after a dot,
// for another state of the same class: "PopupIAP.Gems".
struct Sample {
    // The blank screen of the main scene, or a running story fight.
    enum class Where { Menus, Fight };
    using Open = void (*)();

    Sample(std::string_view name, Open open, Where where = Where::Menus) : open(open), where(where) {
        All()[name] = this;
    }
    static std::map<std::string_view, const Sample*>& All();

    Open open;
    Where where;
};

// For those that need no parameters.
template <ViewIndex Index>
void OpenView() {
    ViewManager::SwitchView(Index);
}

template <DialogIndex Index>
void OpenDialog() {
    DialogManager::Show(Index);
}

// Takes a started game, from wherever it is, to a blank screen in the main scene.
void ClearTheScreen();

}  // namespace gm::playtest
