#pragma once

#include <vector>

#include "core/tables/GameConfig.h"

// Facts that screens own and the rules need. The screen that owns each one inherits it.
namespace gm {

// The chapter and the level chosen in the campaign; -1 until chosen.
struct CampaignSelection {
    static inline int MapSelected = -1;
    static inline int LevelSelected = -1;

    // The chosen level's position among the levels of all chapters.
    static int LevelIndex() { return LevelSelected + GameConfig::LevelsPerChapter * MapSelected; }
};

// The opponent of each level of the chapter whose map was shown last.
struct ChapterOpponents {
    static inline std::vector<int> ListEnemyId;
};

struct TutorialState {
    // The scripted first fight is running.
    static inline bool isTutorial = false;
    static inline bool isTutorialUI = false;
};

}  // namespace gm
