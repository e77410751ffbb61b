#include "core/match/MatchState.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/ui/Button.h"
#include "support/ScreenFixture.h"

namespace gm {
namespace {

class ChoiceScreens : public ScreenFixture {
protected:
    static Node& Slots() { return *Find("fighterScroll").FindDeepChild("content"); }
    static void Tap(Node& node) { node.Get<Button>()->PointerUp(true); }
};

// Once an unlocked hero moves ahead of locked ones, its place in the list is no longer its index in the roster:
// the mark, the preview and the fight must still follow the hero tapped.
TEST_F(ChoiceScreens, TheTappedHeroIsMarkedAndFightsWhereverItIsListed) {
    const int hero = 5;
    ConfigDataManager::Hero(hero).setUnlocked();
    Visit(ViewIndex::StoryModeView);
    int listed = 0;
    while (TextOf(*Slots().Child(listed).FindDeepChild("_name")) != ConfigDataManager::Hero(hero).name) ++listed;
    ASSERT_LT(listed, hero);
    Tap(Slots().Child(listed));
    RunFrames();
    for (int place = 0; place < Slots().ChildCount(); ++place)
        EXPECT_EQ(Slots().Child(place).FindDeepChild("objActive")->IsActiveInHierarchy(), place == listed) << place;
    EXPECT_EQ(TextOf("txtNameP1"), ConfigDataManager::Hero(hero).name);
    Tap(Find("btnStart"));
    EXPECT_EQ(MatchState::player(), hero);
}

}  // namespace
}  // namespace gm
