/*
 * Opens the pause, revive and defeat screens over a running fight, after storing the values that
 * select each variant.
 */
#include "core/player/DataManager.h"
#include "core/player/StoredInt.h"
#include "playtest/Sample.h"

namespace gm::playtest {
namespace {

template <bool IsFirstOffer, int StoredRevivals = 0>
void OfferRevive() {
    // The stored value is 0 for a first offer and 1 for a later one, and it must be set before the
    // popup is shown.
    StoredInt{"revive.tut"}.Set(!IsFirstOffer);
    DataManager::I().saveData.freeRevival = StoredRevivals;
    ViewManager::I().ShowRevive();
}

template <bool IsGuided>
void Lose() {
    // The guided variant stores 1 and the plain one 2.
    StoredInt{"PopupLose"}.Set(IsGuided ? 1 : 2);
    ViewManager::I().ShowLose();
}

const Sample samples[] = {
    {"PauseView", OpenView<ViewIndex::PauseView>, Sample::Where::Fight},
    {"PopupRevive", OfferRevive<false>, Sample::Where::Fight},
    {"PopupRevive.First", OfferRevive<true>, Sample::Where::Fight},
    {"PopupRevive.Stored", OfferRevive<false, 2>, Sample::Where::Fight},
    {"PopupLose", Lose<false>, Sample::Where::Fight},
    {"PopupLose.Guided", Lose<true>, Sample::Where::Fight},
};

}  // namespace
}  // namespace gm::playtest
