/*
 * Keeps the campaign's progress as separate stored integers, one for each mark. The marks of a
 * level have keys built from its number, difficulty and chapter, while the furthest chapter and
 * level have fixed keys, one pair for each difficulty. The setters only write the number, so the
 * caller has to see to the flush.
 */
#include "core/player/CampaignProgress.h"

#include <fmt/core.h>

#include "core/player/StoredInt.h"
#include "core/tables/GameConfig.h"

namespace gm {
namespace {

using GameConfig::ChapterCount, GameConfig::LevelsPerChapter;

const StoredInt EasyMap{"campaign.target.map"}, EasyLevel{"campaign.target.level"};
const StoredInt HardMap{"campaign.target.map.hard"}, HardLevel{"campaign.target.level.hard"};
const StoredInt Stars{"campaign.starreward"};

// The key is the only link to a stored mark, so changing this format would cut players off from
// their progress. Star(3, 1, 2, 0) gives "campaign.star.level.3.dif.1.map2.st0".
StoredInt Mark(std::string_view kind, int level, int dif, int map, std::string_view suffix = {}) {
    return {fmt::format("{}.level.{}.dif.{}.map{}{}", kind, level, dif, map, suffix)};
}

StoredInt Unlocked(int level, int dif, int map) { return Mark("storymode", level, dif, map); }
StoredInt Completed(int level, int dif, int map) { return Mark("campaign.complete", level, dif, map); }
StoredInt Star(int level, int dif, int map, int st) {
    return Mark("campaign.star", level, dif, map, fmt::format(".st{}", st));
}

}  // namespace

void CampaignProgress::OnUnlockedLevel(int level, int dif, int map) { Unlocked(level, dif, map).Set(1); }
int CampaignProgress::OnGetUnlockLevel(int level, int dif, int map) { return Unlocked(level, dif, map).Get(); }
void CampaignProgress::SetCompletedLevel(int level, int dif, int map) { Completed(level, dif, map).Set(1); }
bool CampaignProgress::GetCompletedLevel(int level, int dif, int map) { return Completed(level, dif, map).IsOn(); }
void CampaignProgress::SetStarLevel(int level, int dif, int map, int st) { Star(level, dif, map, st).Set(1); }
int CampaignProgress::GetStarLevel(int level, int dif, int map, int st) { return Star(level, dif, map, st).Get(); }

// The range ends at ChapterCount, one more than the highest chapter index, to leave room for the
// finished campaign. The hard one ends at ChapterCount - 1 and has no such value.
int CampaignProgress::MapCurrent() { return EasyMap.Within(0, ChapterCount); }
// The number is stored as given, and the range is applied when it is read, as with the three
// setters below.
void CampaignProgress::SetMapCurrent(int map) { EasyMap.Set(map); }
int CampaignProgress::LevelCurrent() { return EasyLevel.Within(0, LevelsPerChapter - 1); }
void CampaignProgress::SetLevelCurrent(int level) { EasyLevel.Set(level); }
int CampaignProgress::MapHardCurrent() { return HardMap.Within(0, ChapterCount - 1); }
void CampaignProgress::SetMapHardCurrent(int map) { HardMap.Set(map); }
int CampaignProgress::LevelHardCurrent() { return HardLevel.Within(0, LevelsPerChapter - 1); }
void CampaignProgress::SetLevelHardCurrent(int level) { HardLevel.Set(level); }

int CampaignProgress::StarReward() { return Stars.Get(); }
void CampaignProgress::SetStarReward(int stars) { Stars.Set(stars); }

}  // namespace gm
