/*
 * Opens the gift calendar, the daily missions and other gift dialogs. Samples that depend on the
 * day run the new-day check first and then overwrite the state it may have touched.
 */
#include "app/menu/MenuView.h"
#include "core/player/DataManager.h"
#include "playtest/Sample.h"
#include "shell/screens/Panel.h"

namespace gm::playtest {
namespace {

// On a day of the calendar, with that day's gift already taken or not.
template <int Day, bool Taken>
void OpenCalendar() {
    DataManager& data = DataManager::I();
    data.CheckResetNewDay();
    // The day and the taken flag are written after the check, so that the popup shows the
    // requested pair, such as day 9 with its gift taken.
    data.saveData.playedDay = Day;
    DataManager::SetCollectDailyGift(Taken);
    ViewManager::I().ShowPopupDailyGift({}, {});
}

void OpenMissions() {
    DataManager::I().CheckResetNewDay();
    DataManager::SetCollectDailyGift(true);
    // The missions open from the menu itself, so the call waits in the callback until the menu is
    // the current view. If another kind of view is current, the cast gives null and nothing opens.
    ViewManager::SwitchView(ViewIndex::MenuView, [] {
        if (auto* menu = dynamic_cast<MenuView*>(ViewManager::I().CurrentView())) menu->OnDailyMission();
    });
}

// The popup is built straight from its template under the view manager's node, without a dialog
// index.
void OpenBlueprints() { Template::Find("ui/Popup/PopupBlueprint").Instantiate<Panel>(ViewManager::I().node); }

const Sample samples[] = {{"PopupDailyGift", OpenCalendar<0, false>},
                          {"PopupDailyGift.Taken", OpenCalendar<9, true>},
                          {"PopupDailyGift.LastDay", OpenCalendar<27, true>},
                          {"PopupDailyGift.PastTheEnd", OpenCalendar<40, false>},
                          {"DailyTaskPanel", OpenMissions},
                          {"NoelGiftDialog", OpenDialog<DialogIndex::NoelGiftDialog>},
                          {"AchievementDialog", OpenDialog<DialogIndex::AchievementDialog>},
                          {"PopupBlueprint", OpenBlueprints},
                          {"DailyLoginDialog", [] { DialogManager::Show("DailyLoginDialog"); }}};

}  // namespace
}  // namespace gm::playtest
