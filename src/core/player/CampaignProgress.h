#pragma once

namespace gm {

// The stored marks of the campaign. A level is named by its number in the chapter, its difficulty (0 easy, 1 hard)
// and its chapter ("map"). Writing does not flush.
class CampaignProgress {
public:
    static void OnUnlockedLevel(int level, int dif, int map);
    static int OnGetUnlockLevel(int level, int dif, int map);
    static void SetCompletedLevel(int level, int dif, int map);
    static bool GetCompletedLevel(int level, int dif, int map);
    static void SetStarLevel(int level, int dif, int map, int st);
    static int GetStarLevel(int level, int dif, int map, int st);

    // The furthest chapter and level reached. On easy, one past the last chapter means that the campaign is finished.
    static int MapCurrent();
    static void SetMapCurrent(int map);
    static int LevelCurrent();
    static void SetLevelCurrent(int level);
    static int MapHardCurrent();
    static void SetMapHardCurrent(int map);
    static int LevelHardCurrent();
    static void SetLevelHardCurrent(int level);

    // The stars gathered toward the next star chest.
    static int StarReward();
    static void SetStarReward(int stars);
};

}  // namespace gm
