#pragma once

#include "core/tables/GameEnums.h"
#include "engine/scene/Component.h"

namespace gm {

class Animator;
class CountdownTimer;
class CurrentUser;
class DataManager;
class PopupIAP;
class Text;
struct RewardParams;

// A chest of the store. It opens for a key or for gems, and for nothing once its timer has run out.
class TabChest : public Component {
protected:
    // What sets one chest apart from the other.
    struct Rules {
        std::string_view keyItem;
        TypeMission mission;
        CountdownTimer CurrentUser::*timer;
        int (DataManager::*keys)() const;
        void (DataManager::*spendKeys)(int, std::string_view);
    };

    // Something that gems buy.
    struct Deal {
        int gems, chests;
        std::string_view location;
        void (RewardParams::*fill)();
    };

    TabChest(const Rules& rules, const Deal& one) : rules_(rules), one_(one) {}

    void Describe(Fields& f) override;
    void Enabled() override;
    void Update() override;
    void Disabled() override;

    virtual void OnOpenFree();
    virtual void OnOpenGem() { OpenForGems(one_); }
    virtual void OnOpenKey();
    void OpenForGems(const Deal& deal);

    int Keys() const;
    // The has-key or the no-key state, whatever the timer.
    void ShowKeys();
    virtual void OnShowFree();

    Ref<PopupIAP> iapView;

private:
    CountdownTimer& Timer() const;
    void OnRefressItem();
    void ShowState(const Node& state);
    void OnOpenReward(const Deal& deal);
    void ChooseIdle();
    // Analytics count an opening without a key as a key spent.
    void LogKeysSpent(const Deal& deal) const;

    const Rules rules_;
    const Deal one_;
    Ref<Text> txtTimeSchedule, txtKey, txtKey2;
    Ref<Node> objFree, objNokey, objHasKey;
    Ref<Animator> skeletonGraphic;
    // The clip that follows the chest's arrival or opening.
    std::string_view idle_;
};

}  // namespace gm
