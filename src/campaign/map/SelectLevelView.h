#pragma once

#include "core/match/Selection.h"
#include "shell/screens/View.h"

namespace gm {

class SelectLevelGroup;
class Text;
class TutorialView1;

// The screen around the selected chapter's map. It publishes the opponents of that chapter.
class SelectLevelView : public View, public ChapterOpponents {
public:
    void Describe(Fields& f) override;

    void Setup(const ViewParams* viewParams) override;
    void WalkedIn() override;
    void WalkedOut() override;
    void OnBack() override;

    void OnShopHero();
    // The longer way to a level, through the choice of a fighter.
    void OnLevelSelected(int level);

private:
    void Update() override;
    void Disabled() override { UnloadMap(); }
    void LoadMap();
    void UnloadMap();
    void ShowTitle();

    Ref<SelectLevelGroup> currenLevelGroup;
    Ref<Node> mapHolder, topui, objShop;
    Ref<Text> txtNameView, txtStarCollect, txtChapter;
    // The overlay and its message may be absent.
    Ref<TutorialView1> tutorialView;
};

}  // namespace gm
