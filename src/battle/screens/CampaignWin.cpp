/*
 * Judges a campaign win and records it in CampaignProgress. IsFirstWin and IsNewStar compare the
 * win with the stored record, so they have to be asked before Store changes it. Advance selects
 * and unlocks the level to play next.
 */
#include "battle/screens/CampaignWin.h"

#include <utility>

#include "core/match/Selection.h"
#include "core/player/CampaignProgress.h"

namespace gm {
namespace {

using Progress = CampaignProgress;

constexpr float QuickWinSeconds = 180;
constexpr int LastLevel = GameConfig::LevelsPerChapter - 1;

void RaiseTarget(int level, int chapter, bool hard) {
    const std::pair target = hard ? std::pair(Progress::MapHardCurrent(), Progress::LevelHardCurrent())
                                  : std::pair(Progress::MapCurrent(), Progress::LevelCurrent());
    // Pairs compare the chapter first, then the level: (2, 0) is beyond (1, 9). Replaying an old
    // level therefore never pulls the target back.
    if (std::pair(chapter, level) <= target) return;
    (hard ? Progress::SetMapHardCurrent : Progress::SetMapCurrent)(chapter);
    (hard ? Progress::SetLevelHardCurrent : Progress::SetLevelCurrent)(level);
}

}  // namespace

CampaignWin::Stars CampaignWin::JudgeStars(float fightSeconds, int hp, int maxHP) {
    // Both limits are strict, and the half is rounded down: with a maxHP of 101, 51 hp earns the
    // star and 50 does not.
    return {true, (fightSeconds < QuickWinSeconds), (hp > maxHP / 2)};
}

bool CampaignWin::IsFirstWin() const { return !Progress::GetCompletedLevel(level, dif, chapter); }

bool CampaignWin::IsNewStar(int star) const {
    return isStars.at(star) && Progress::GetStarLevel(level, dif, chapter, star) == 0;
}

bool CampaignWin::EndsChapter() const { return level >= LastLevel && chapter < GameConfig::ChapterCount; }

void CampaignWin::Advance() const {
    // The chapter never advances on hard: the next one opens through the progress on easy.
    const bool nextChapter = EndsChapter() && dif == 0;
    // With ten levels, winning level 9 of chapter 1 on easy leads to level 0 of chapter 2; on hard
    // it stays at level 9.
    const int nextLevel = nextChapter ? 0 : std::min(level + 1, LastLevel);
    const int nextMap = nextChapter ? chapter + 1 : chapter;
    CampaignSelection::LevelSelected = nextLevel;
    CampaignSelection::MapSelected = nextMap;
    RaiseTarget(nextLevel, nextMap, dif != 0);
    Progress::OnUnlockedLevel(nextLevel, dif, nextMap);
}

void CampaignWin::Store() const {
    // Only earned stars are written, so a weaker replay does not erase earlier ones.
    for (int star = 0; star < std::ssize(isStars); ++star)
        if (isStars[star]) Progress::SetStarLevel(level, dif, chapter, star);
    Progress::SetCompletedLevel(level, dif, chapter);
}

}  // namespace gm
