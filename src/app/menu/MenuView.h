#pragma once

#include "engine/base/PerRun.h"
#include "shell/screens/View.h"

namespace gm {

class DailyTaskPanel;
class HeroUIManager;
class NamePlate;
class Text;
class TutorialView1;

// The main menu: the way to every mode, shop and gift. Each arrival also starts a new game day when one is due.
class MenuView : public View {
public:
    void Describe(Fields& f) override;

    void Setup(const ViewParams* viewParams) override;
    void Refresh() override { CheckDailyLogin(); }
    void PreWalkIn() override;
    void WalkedIn() override;
    void WalkedOut() override;

    // The buttons, in MenuButtons.cpp.
    void OnStartGame();
    void OnStartTournament();
    void OnShop();
    void OnHowToPlay();
    void OnCasino();
    void OnSetting();
    void OnStarterPack();
    void OnShowStarterPack();
    void OnShowSaleHero();
    void OnAdsAchievement();
    void OnNoelGift();
    void OnConvert();
    void OnShowConvert();
    void OnShowChest() override;
    void OnFighterPack(int index);
    void OnDailyMission();
    void OnDailyLoginReward();
    void OnShowSale();

    // Whether the hero shop has something that the player can afford.
    static bool isTutorialShop();
    static int TimeEndOfDay();
    static std::string TimeToString(int seconds);

private:
    void DescribeButtons(Fields& f);
    void Update() override;
    void LateUpdate() override;

    void SetUpMissions();
    void GreetPlayer();
    void OnRefreshItem();
    void CheckDailyLogin();
    void ShowCountdowns();
    void ShowOffers();
    void OnBackKey();
    void SlideMissions(bool open);

    // The last of the combo packs.
    static constexpr int StarterCombo = 4;
    // Arrivals since the menu last opened a sale by itself.
    static inline PerRun<int> visitCounter{0};

    Ref<HeroUIManager> heroUI;
    Ref<NamePlate> heroPlate;
    Ref<Node> objChestNote, objOnlineRewardNote, objFreeRewardNote, objUpgradeHeroNote, objSpinNote;
    Ref<Node> OBJ_DAILY_TASK_NOTE, OBJ_DAILY_LOGIN_NOTE;
    Ref<Node> objSaleHero, objStarterPack, objTournament, objTournamentLock;
    Ref<DailyTaskPanel> OBJ_DAILY_TASK_PANEL;
    Ref<Text> txtDailyGift, txtOnlineReward;
    Ref<TutorialView1> tutorialView, tutorialKey;
    bool dailyTaskPanelOpen = false;
    // As the last frame ended. The calendar closes itself on the back key, maybe before the menu sees that press.
    bool calendarWasOpen_ = false;
};

}  // namespace gm
