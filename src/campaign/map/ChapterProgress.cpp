/*
 * Works out which chapters and levels are open from the marks in CampaignProgress. Easy and hard
 * each keep their own place, and a hard chapter also depends on easy having moved past it.
 */
#include "campaign/map/ChapterProgress.h"

#include <algorithm>

#include "core/player/CampaignProgress.h"
#include "core/tables/GameConfig.h"

namespace gm::ChapterProgress {
namespace {

using Marks = CampaignProgress;

int SumOverLevels(auto markOf, int chapter, int dif) {
    int sum = 0;
    for (int level = 0; level < GameConfig::LevelsPerChapter; ++level) sum += markOf(level, dif, chapter);
    return sum;
}

}  // namespace

Place Target(int dif) {
    if (dif == Easy) return {Marks::MapCurrent(), Marks::LevelCurrent()};
    return {Marks::MapHardCurrent(), Marks::LevelHardCurrent()};
}

void OpenEarnedChapters() {
    Marks::OnUnlockedLevel(0, Easy, 0);
    // With MapCurrent at 3, chapters 0, 1 and 2 get their first hard level. At 0 the loop does
    // nothing.
    for (int chapter = 0; chapter < Marks::MapCurrent(); ++chapter) {
        Marks::OnUnlockedLevel(0, Hard, chapter);
        Marks::SetMapHardCurrent(chapter);
    }
}

bool IsHardOpen() { return Marks::MapCurrent() >= 1; }

bool IsChapterOpen(int chapter, int dif) {
    // On hard both limits apply: with the hard and the easy place both in chapter 2, chapter 1 is
    // open and chapter 2 is not.
    return chapter <= Target(dif).chapter && (dif == Easy || chapter < Marks::MapCurrent());
}

int UnlockedLevels(int chapter, int dif) { return SumOverLevels(Marks::OnGetUnlockLevel, chapter, dif); }

int NextLevel(int chapter, int dif) {
    const Place target = Target(dif);
    const int level = chapter == target.chapter ? target.level : SumOverLevels(Marks::GetCompletedLevel, chapter, dif);
    // A fully completed chapter sums to LevelsPerChapter, one past the end, and is held at its
    // last level.
    return std::clamp(level, 0, GameConfig::LevelsPerChapter - 1);
}

}  // namespace gm::ChapterProgress
