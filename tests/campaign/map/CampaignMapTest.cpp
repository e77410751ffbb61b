/*
 * Checks that the campaign's chapter screen, level maps and pre-fight splash show the player's
 * stored progress. A test writes progress through Data, often with Reach, may pick a chapter or
 * level in the shared selection, and then visits the screen. The order matters: OpenChapters and
 * OpenMap show what was set before them. Chapters, levels and stars count from 0, with 15 levels
 * to a chapter.
 */
#include <gmock/gmock.h>

#include "campaign/map/MapScrollItem.h"
#include "campaign/map/SelectLevelGroup.h"
#include "campaign/map/SelectLevelNode.h"
#include "campaign/map/SelectMapView.h"
#include "engine/animation/Skeleton.h"
#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "shell/curtains/Curtains.h"
#include "shell/screens/ViewManager.h"
#include "support/ScreenFixture.h"

namespace gm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int Easy = 0, Hard = 1;

class CampaignMap : public ScreenFixture, protected CampaignSelection {
protected:
    static void Reach(int chapter, int level) {
        Data().SetMapCurrent(chapter);
        Data().SetLevelCurrent(level);
    }

    static SelectMapView& OpenChapters() {
        Visit(ViewIndex::SelectMapView);
        return dynamic_cast<SelectMapView&>(*ViewManager::I().CurrentView());
    }

    static std::vector<int> UnlockedChapters() {
        std::vector<int> chapters;
        for (const MapScrollItem* item : Find("content").AllInChildren<MapScrollItem>())
            if (!item->isLocked()) chapters.push_back(item->mapId);
        return chapters;
    }

    static SelectLevelGroup& OpenMap(int chapter) {
        MapSelected = chapter;
        Visit(ViewIndex::SelectLevelView);
        return *Find("mapHolder").GetInChildren<SelectLevelGroup>();
    }

    static int MarkedLevel(int chapter) {
        for (const Ref<SelectLevelNode> level : OpenMap(chapter).levelNodes)
            if (level->node->position == Find("objFxTarget").position) return level->levelId;
        return -1;
    }
};

TEST_F(CampaignMap, HardOpensTheChaptersFinishedOnEasy) {
    Reach(3, 5);
    SelectMapView& screen = OpenChapters();
    EXPECT_THAT(UnlockedChapters(), ElementsAre(0, 1, 2, 3));
    // Chapter 3 is begun but not finished, so Easy shows it and Hard stops at 2.
    screen.OnSelectDif(Hard);
    EXPECT_THAT(UnlockedChapters(), ElementsAre(0, 1, 2));
    EXPECT_EQ(Data().OnGetUnlockLevel(0, Hard, 2), 1);
    EXPECT_EQ(Data().OnGetUnlockLevel(0, Hard, 3), 0);
}

// The chapters lie over whichever backdrop the screen before them showed.
TEST_F(CampaignMap, TheChaptersKeepTheBackdropOfTheScreenBefore) {
    for (const ViewIndex before : {ViewIndex::MenuView, ViewIndex::SelectModeView}) {
        Visit(before);
        const std::vector<int> backdrop = ShownBackdrops();
        ASSERT_EQ(backdrop.size(), 1u);
        OpenChapters();
        EXPECT_EQ(ShownBackdrops(), backdrop) << static_cast<int>(before);
    }
}

TEST_F(CampaignMap, TheChoiceOutlastsAVisitButNotAChangeOfDifficulty) {
    Reach(3, 5);
    MapSelected = 1;
    LevelSelected = 9;
    SelectMapView& screen = OpenChapters();
    // Level 9 of chapter 1 is 15 + 9 = 24. Switching to Hard drops that choice for the newest
    // chapter open there, 2 * 15 = 30, and switching back gives the level reached on Easy, 3 * 15
    // + 5 = 50.
    EXPECT_EQ(LevelIndex(), 15 + 9);
    screen.OnSelectDif(Hard);
    EXPECT_EQ(LevelIndex(), 2 * 15);
    screen.OnSelectDif(Easy);
    EXPECT_EQ(LevelIndex(), 3 * 15 + 5);
    EXPECT_EQ(TextOf("txtChapterName"), "Chapter 4");
}

TEST_F(CampaignMap, AFinishedCampaignSelectsItsLastChapter) {
    Reach(10, 0);
    // Chapters run from 0 to 9, so -1 and 10 lie just outside at either end, and both must turn
    // into 9.
    for (const int before : {-1, 10}) {
        MapSelected = before;
        OpenChapters();
        EXPECT_EQ(MapSelected, 9);
    }
}

TEST_F(CampaignMap, EveryChapterFieldsItsOwnOpponentsWithBossesInPlace) {
    for (int chapter = 0; chapter < GameConfig::ChapterCount; ++chapter) {
        for (const int dif : {Easy, Hard}) {
            Match().SetDif(dif);
            const SelectLevelGroup& map = OpenMap(chapter);
            ASSERT_EQ(map.levelNodes.size(), 15u);
            EXPECT_EQ(Match().map, chapter);
            for (int level = 0; level < 15; ++level) {
                const SelectLevelNode& stop = *map.levelNodes[level];
                EXPECT_EQ(stop.levelId, level);
                EXPECT_EQ(ChapterOpponents::ListEnemyId.at(level), stop.charId);
                // Four character ids belong to each chapter and the last takes the rest: id 7
                // gives 1, ids from 36 up give 9.
                EXPECT_EQ(std::min(stop.charId / 4, 9), chapter);
                EXPECT_EQ(stop.node->Find("renderBoss") != nullptr, Match().isLevelBoss(level));
            }
        }
    }
    EXPECT_THAT(Log::Errors(), IsEmpty());
}

TEST_F(CampaignMap, TheMarkerStandsOnTheLevelToPlayNext) {
    Reach(2, 3);
    // Level 8 of chapter 2 is unlocked ahead of the progress at 3, and the marker must still stand
    // on 3.
    Data().OnUnlockedLevel(8, Easy, 2);
    for (int level = 0; level < 15; ++level) Data().SetCompletedLevel(level, Easy, 0);
    for (int level = 0; level < 6; ++level) Data().SetCompletedLevel(level, Easy, 1);
    // With all 15 levels complete there is no next one, so the marker stays on the last; in
    // chapter 1, levels 0 to 5 are complete, which puts it on 6.
    EXPECT_EQ(MarkedLevel(0), 14);
    EXPECT_EQ(MarkedLevel(1), 6);
    EXPECT_EQ(MarkedLevel(2), 3);
}

TEST_F(CampaignMap, ACompletedLevelShowsWhichStarsWereEarned) {
    Data().SetCompletedLevel(1, Easy, 0);
    Data().SetStarLevel(1, Easy, 0, 2);
    const auto starsOf = [&map = OpenMap(0)](int level) {
        std::string stars;
        for (const Image* image : map.levelNodes[level]->node->AllInChildren<Image>())
            if (image->node->name == "starRenderers" && image->IsLive())
                stars += image->material == Material::Grey ? '.' : '*';
        return stars;
    };
    // Grey marks a star not earned, so star 2 alone reads as two dots and an asterisk.
    EXPECT_EQ(starsOf(1), "..*");
    EXPECT_EQ(starsOf(2), "");
}

TEST_F(CampaignMap, TheLessonShowsOnceAndNeverPointsAtALockedLevel) {
    Data().OnUnlockedLevel(0, Easy, 0);
    Prefs().SetInt("tutorial_campaign", 1);
    // Only level 0 of chapter 0 was unlocked above, so on chapter 1 the lesson stays hidden and
    // its stored step goes from 1 to 3.
    OpenMap(1);
    EXPECT_FALSE(IsShown("objTutorial"));
    EXPECT_EQ(Prefs().GetInt("tutorial_campaign"), 3);

    Prefs().SetInt("tutorial_campaign", 1);
    OpenMap(0);
    EXPECT_TRUE(IsShown("objTutorial"));
    // One that a quit has cut short is not shown again, though the map still waits for a level to be chosen.
    OpenMap(0);
    EXPECT_FALSE(IsShown("objTutorial"));
    EXPECT_EQ(Prefs().GetInt("tutorial_campaign"), 2);
}

TEST_F(CampaignMap, TheSplashSlidesBothFightersInAfreshAndThenEntersTheBattle) {
    Match().npc = 7;
    Visit(ViewIndex::PrepareFightView);
    Run(2);
    // The second visit comes 2 s into the first, so a hero left of 0 shows that the slide starts
    // over.
    Visit(ViewIndex::PrepareFightView);
    EXPECT_LT(Find("heroUI").position.x, 0);
    EXPECT_EQ(Find("p2Image").Get<Skeleton>()->Skin(), "elderhush");
    Run(3.4);
    EXPECT_EQ(Find("heroUI").position.x, 250);
    EXPECT_EQ(Find("opponent").position.x, -250);
    EXPECT_FALSE(GlobalGUI::I().IsAnyCurtainUp());
    // The curtain goes up between 3.4 and 3.55 s after the second visit, once both fighters stand
    // in their places.
    Run(0.15);
    EXPECT_TRUE(GlobalGUI::I().IsAnyCurtainUp());
}

}  // namespace
}  // namespace gm
