#pragma once

#include <functional>

#include "core/tables/GameEnums.h"
#include "engine/scene/Template.h"
#include "shell/screens/View.h"

namespace gm {

class Button;
class ScrollView;
class CharacterItem;
class Text;

// What the three fighter choice screens share: the slots of the roster, the difficulty list, the mode's reward
// and the corners that make room for a tall phone's notch.
class FighterChoice : public View {
public:
    void Describe(Fields& f) override;
    // Every one of them stands on the arcade backdrop.
    void PreWalkIn() override;

    virtual void OnChangeDifficult() = 0;
    virtual void OnSelectDifficult(int dif) = 0;

protected:
    using Choose = std::function<void(int hero)>;
    using Refuse = std::function<void(const CharacterItem& slot)>;

    // One slot for each hero, made on the first call only.
    void InitFighterList();
    // Rebinds every slot to its hero, then lists the unlocked heroes first, each group in table order.
    void CheckUnlockData(const Choose& choose, const Refuse& refuse);
    // Marks the slot of that hero, and only that one, and brings it into view.
    void MarkChosen(int hero);
    // The hero chosen last time, while it is still in the roster.
    static int LastHero();
    static void RememberHero(int hero);
    // Makes the chosen hero the one who fights. A locked hero, whom only a damaged record brings back chosen, is
    // only shown: the fight stays the current hero's.
    static void SendToFight(int hero);

    void ShowDifficulty();
    // The game mode's coins for the shown difficulty; a survival chain's are not known ahead.
    void OnShowReward();
    // The difficulty list as the arcade and the two-player screens show it: a mark on the current entry.
    void ShowModeList();
    void PickMode(int dif);
    // The next battle map, round to the first.
    void NextStage();
    static std::string StageName(int map);

    Ref<Node> fighterListContent;
    Ref<ScrollView> fighterScroll;
    Template characterItem;
    std::vector<Ref<CharacterItem>> fighterList;
    int currentIndex = 0, currentMap = 0;
    GameDifficult currentDifficult = GameDifficult::EASY;
    Ref<Button> btnSelectMode;
    Ref<Text> txtMode, txtReward, txtTitleMode;
    Ref<Node> objSelectMode;
    std::vector<Ref<Node>> objModeActive;
    Ref<Button> btnShowIAP;

    void Created() override;
};

}  // namespace gm
