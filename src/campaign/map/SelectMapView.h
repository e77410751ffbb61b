/*
 * Declares the chapter list screen, which works on the selection it inherits and on the list items
 * bound from its scene data.
 */
#pragma once

#include "core/match/Selection.h"
#include "shell/screens/View.h"

namespace gm {

class Image;
class MapScrollItem;
class SnapList;
class Text;
class TutorialView1;

// The list of the campaign's chapters, on easy or on hard.
class SelectMapView : public View, public CampaignSelection {
public:
    void Describe(Fields& f) override;

    void Setup(const ViewParams* viewParams) override;
    void WalkedIn() override;
    void WalkedOut() override;
    void OnBack() override;

    void OnSelectDif(int dif);
    // Opens the chapter's level map, or says why it is closed.
    void SelectMap(const MapScrollItem& item);
    void OnGotoMap(int idMap);

private:
    void Update() override;
    void ShowDifficulty(int dif);
    void SelectChapter(int dif, bool keepChoice);
    // The index is a place in mapScrollItems, and at throws on one outside the list.
    void OnChapterTapped(int index) { SelectMap(*mapScrollItems.at(index)); }
    void OnSelectItem(int index);
    void ShowChapterName(int index);
    void SetupUITutorial();
    // Runs on the overlay's next step and again on walking out; a second call sets the same
    // values.
    void unSetupUITutorial() { HighlightFirstChapter(false); }
    void HighlightFirstChapter(bool on);

    // Kept in chapter order, because MapSelected is used as an index here.
    std::vector<Ref<MapScrollItem>> mapScrollItems;
    std::string spriteButtonDefault_Easy, spriteButtonSelect_Easy;
    std::string spriteButtonDefault_Hard, spriteButtonSelect_Hard, spriteButtonLock_Hard;
    Ref<Image> imgButtonEasy, imgButtonHard;
    Ref<Node> objSelectEasy, objSelectHard, objLockHard, tfMap1;
    Ref<SnapList> magnetic;
    Ref<Text> txtChapterName;
    Ref<TutorialView1> tutorialView;
    // Setup replaces this with the real state; until then hard counts as locked.
    bool isLockedHard = true;
};

}  // namespace gm
