#pragma once

#include "shell/dialogs/DialogParams.h"

namespace gm {

// The tab on which the store opens.
struct PopupIapParams : DialogParams {
    enum class TypePopup { PACKS, GEMS, COINS, CHEST };

    explicit PopupIapParams(TypePopup targetPanel) : targetPanel(targetPanel) {}

    TypePopup targetPanel;
};

struct PopupPackChapterParams : DialogParams {
    explicit PopupPackChapterParams(int chapter) : chapter(chapter) {}

    int chapter;
};

struct PopupComboParams : DialogParams {
    explicit PopupComboParams(int id = -1, bool isMenu = false) : id(id), isMenu(isMenu) {}

    int id;       // Position among the packs not yet bought; -1 lets the carousel choose.
    bool isMenu;  // Opened from the main menu's sale button.
};

struct BuyStarterPackDialogParams : DialogParams {};

struct PopupCardHeroSaleParams : DialogParams {
    explicit PopupCardHeroSaleParams(int hero) : ID(hero) {}

    int ID;
};

}  // namespace gm
