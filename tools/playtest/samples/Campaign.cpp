/*
 * Opens the menu and the campaign screens with a chosen amount of progress. The midway samples
 * first write unlocked levels, completions and stars through Reach, then switch the view, so that
 * the view finds the progress in place.
 */
#include "core/player/DataManager.h"
#include "playtest/Sample.h"
#include "shell/GameManager.h"

namespace gm::playtest {
namespace {

// The player has come as far as the eighth level of that chapter.
void Reach(int chapter) {
    constexpr int Level = 7, Stars = 3;
    for (int map = 0; map <= chapter; ++map) {
        // Chapters before the given one are filled completely. For chapter 2, maps 0 and 1 get all
        // their levels and map 2 gets levels 0 to 6.
        for (int level = 0; level < (map < chapter ? GameConfig::LevelsPerChapter : Level); ++level) {
            DataManager::OnUnlockedLevel(level, 0, map);
            DataManager::SetCompletedLevel(level, 0, map);
            // The stars cycle through 3, 2, 1 as the level rises, so a completed level has at
            // least one.
            for (int star = 0; star < Stars - level % Stars; ++star) DataManager::SetStarLevel(level, 0, map, star);
        }
    }
    // Level 7 is unlocked but not completed, which makes it the next one to play.
    DataManager::OnUnlockedLevel(Level, 0, chapter);
    DataManager::SetMapCurrent(CampaignSelection::MapSelected = chapter);
    DataManager::SetLevelCurrent(CampaignSelection::LevelSelected = Level);
    GameManager::I().gameMode = GameMode::VERSUS;
}

void OpenMenu() {
    DataManager::I().CheckResetNewDay();
    // Set after the new-day check, so that this value has the last word.
    DataManager::SetCollectDailyGift(true);
    ViewManager::SwitchView(ViewIndex::MenuView);
}

template <ViewIndex Index, int Chapter>
void OpenMidway() {
    Reach(Chapter);
    ViewManager::SwitchView(Index);
}

void OpenSplash() {
    constexpr int FirstBoss = 3;
    // Reach leaves npc alone, so the opponent is still set when the view opens.
    GameManager::I().npc = FirstBoss;
    OpenMidway<ViewIndex::PrepareFightView, 0>();
}

const Sample samples[] = {{"MenuView", OpenMenu},
                          {"SelectMapView", OpenView<ViewIndex::SelectMapView>},
                          {"SelectMapView.Midway", OpenMidway<ViewIndex::SelectMapView, 2>},
                          {"SelectLevelView", OpenMidway<ViewIndex::SelectLevelView, 0>},
                          {"SelectLevelView.LastChapter", OpenMidway<ViewIndex::SelectLevelView, 9>},
                          {"PrepareFightView", OpenSplash}};

}  // namespace
}  // namespace gm::playtest
