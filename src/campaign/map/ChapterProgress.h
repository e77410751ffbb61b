#pragma once

// How far the player has come, as the chapter list and the level maps show it. A difficulty is 0 for easy, 1 for hard.
namespace gm::ChapterProgress {

inline constexpr int Easy = 0, Hard = 1;

struct Place {
    int chapter, level;
};

// The furthest place reached. Once the campaign is finished, its chapter lies past the last one.
Place Target(int dif);
// Opens the very first level, and on hard every chapter that has been finished on easy.
void OpenEarnedChapters();
bool IsHardOpen();
bool IsChapterOpen(int chapter, int dif);
int UnlockedLevels(int chapter, int dif);
// The target level in the target chapter; in any other, the one after as many as are completed.
int NextLevel(int chapter, int dif);

}  // namespace gm::ChapterProgress
