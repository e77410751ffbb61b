/*
 * Keeps two labels in step with the player's balances through DataManager's change event.
 */
#include "shell/widgets/Balances.h"

#include "core/player/DataManager.h"
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"

namespace gm {

void Balances::Describe(Fields& f) {
    f("txtCoin", coin);
    f("txtGem", gem);
}

void Balances::Follow(const Tracked& screen) {
    Show();
    // The screen's address is the key that StopFollowing removes by. The handler captures this
    // struct's own pointer, so the struct must live as long as the registration.
    DataManager::I().OnItemChange.Add(&screen, [this] { Show(); });
}

void Balances::StopFollowing(const Tracked& screen) const { DataManager::I().OnItemChange.Remove(&screen); }

void Balances::Show() const {
    coin->SetNumber(DataManager::I().krell());
    gem->SetNumber(DataManager::I().diamond());
}

}  // namespace gm
