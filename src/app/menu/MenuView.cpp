/*
 * Runs the main menu from arrival to departure. Setup loads the save, starts a new day if due and
 * greets the player; PreWalkIn counts the arrival; WalkedIn lifts the curtain and follows item
 * changes until WalkedOut stops that. In between, Update handles the back key, countdowns and
 * offers each frame, and LateUpdate notes the calendar's state for the next one. Most badges are
 * worked out by MenuNotices on arrival and after item changes.
 */
#include "app/menu/MenuView.h"

#include "app/menu/MenuNotices.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/match/MatchState.h"
#include "core/player/CurrentUser.h"
#include "core/player/DataManager.h"
#include "core/player/EpicKeyGuide.h"
#include "core/player/Offers.h"
#include "core/timers/DateTimeHelper.h"
#include "core/utility/SaveGameManager.h"
#include "engine/base/Log.h"
#include "engine/data/Fields.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "shell/audio/AudioManager.h"
#include "shell/curtains/Curtains.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/guide/TutorialView1.h"
#include "shell/screens/BackKey.h"
#include "shell/screens/UI2DManager.h"
#include "shell/screens/ViewManager.h"
#include "shell/services/AdsManager.h"
#include "shell/widgets/HeroUIManager.h"
#include "shell/widgets/NamePlate.h"
#include "store/missions/DailyTaskPanel.h"

namespace gm {
namespace {

constexpr int ArrivalsPerSale = 4, DaysPerSuperSale = 3;
constexpr int LastLevelWithoutTournament = 1;

void StartSuperSaleIfDue() {
    const int day = DataManager::I().saveData.playedDay;
    // Days 3, 6 and 9 qualify. Day 0 needs its own test, since 0 % 3 is 0 as well. The remote
    // switch starts the sale on whatever day it is.
    if (AnalyticsManager::instance().remote.isSaleX2() || (day > 0 && day % DaysPerSuperSale == 0))
        CurrentUser::main()->_X2SuperSaleSchedule.OnResetTimer();
}

}  // namespace

void MenuView::Describe(Fields& f) {
    View::Describe(f);
    DescribeButtons(f);
    f("heroUI", heroUI);
    f("heroPlate", heroPlate);
    f("objChestNote", objChestNote);
    f("objOnlineRewardNote", objOnlineRewardNote);
    f("objFreeRewardNote", objFreeRewardNote);
    f("objUpgradeHeroNote", objUpgradeHeroNote);
    f("objSpinNote", objSpinNote);
    f("OBJ_DAILY_TASK_NOTE", OBJ_DAILY_TASK_NOTE);
    f("OBJ_DAILY_LOGIN_NOTE", OBJ_DAILY_LOGIN_NOTE);
    f("OBJ_DAILY_TASK_PANEL", OBJ_DAILY_TASK_PANEL);
    f("objSaleHero", objSaleHero);
    f("objStarterPack", objStarterPack);
    f("objTournament", objTournament);
    f("objTournamentLock", objTournamentLock);
    f("txtDailyGift", txtDailyGift);
    f("txtOnlineReward", txtOnlineReward);
    f("tutorialView", tutorialView);
    f("tutorialKey", tutorialKey);
}

void MenuView::Setup(const ViewParams* viewParams) {
    View::Setup(viewParams);
    AdsManager::Instance().RequestInterstitial();
    // Totals of 0 and 1 show the lock, and 2 opens the tournament.
    objTournament->SetActive(MatchState::GetTotalLevel() > LastLevelWithoutTournament);
    objTournamentLock->SetActive(!objTournament->IsActive());
    // The order matters: the day check needs the loaded record, and the missions and the login
    // below must be counted after the reset, or they would belong to the day before.
    SaveGameManager::I().Load();
    DataManager::I().CheckResetNewDay();
    SetUpMissions();
    Refresh();
    DataManager::I().UpdateDailyMission(TypeMission::LOGIN, 1);
    GreetPlayer();
}

// The handler replaces that of the last arrival.
void MenuView::SetUpMissions() {
    DataManager::I().OnDailyQuestUpdate.Add(
        this, [this] { OBJ_DAILY_TASK_NOTE->SetActive(OBJ_DAILY_TASK_PANEL->ReCheckDailyTask()); });
    OBJ_DAILY_TASK_NOTE->SetActive(OBJ_DAILY_TASK_PANEL->CheckDailyTask());
    dailyTaskPanelOpen = false;
}

// With the guided overlays that are due, or with the gift calendar.
void MenuView::GreetPlayer() {
    // The overlay keeps its own rule: it shows while its key is due, as the tutorial fight leaves it, and never again.
    if (EpicKeyGuide::Stage.Get() == EpicKeyGuide::DueInMenu) {
        tutorialKey->OnShow();
        EpicKeyGuide::Stage.Set(EpicKeyGuide::DueInStore);
    }
    const bool canGrowHero = isTutorialShop();
    Log::Debug("isTutorialShop: {}", canGrowHero ? "True" : "False");
    // The shop overlay needs an affordable hero and its own stored switch. The calendar opens only
    // when that overlay does not, so the two never start together here; the key overlay above is
    // independent of both.
    if (canGrowHero && StoredInt{tutorialView->viewname}.IsOn()) {
        tutorialView->OnShow();
    } else if (!DataManager::isCollectDailyGift()) {
        OnDailyLoginReward();
    }
}

void MenuView::PreWalkIn() {
    // Counted here and read in WalkedIn, so the current arrival is included.
    ++*visitCounter;
    UI2DManager::I().ShowUI(UI2DManager::UI2D::MENU);
}

void MenuView::WalkedIn() {
    // Music that is already playing goes on without a restart.
    if (!AudioManager::I().isMusicPlaying()) AudioManager::I().PlayMusic(MusicIndex::MENU);
    GlobalGUI::I().loadUIView->EndLoadView();
    // Called once by hand, since changes made before the handler is added in the next line would
    // otherwise not show.
    OnRefreshItem();
    DataManager::I().OnItemChange.Add(this, &MenuView::OnRefreshItem);
    // Arrivals 1 to 3 pass quietly, the 4th opens the sale and sets the count back to 0, so the
    // next sale comes on the 8th.
    if (*visitCounter >= ArrivalsPerSale) {
        OnShowSale();
        *visitCounter = 0;
    }
    heroUI->OnShow(MatchState::player());
    heroPlate->ShowHero(MatchState::player());
    // Comes before the sale badges, so that they are shown with the timer already reset.
    StartSuperSaleIfDue();
    ShowSaleBadges();
}

void MenuView::WalkedOut() { DataManager::I().OnItemChange.Remove(this); }

void MenuView::OnRefreshItem() {
    objChestNote->SetActive(MenuNotices::CanOpenChest());
    objOnlineRewardNote->SetActive(MenuNotices::CanTakeOnlineGift());
    objFreeRewardNote->SetActive(MenuNotices::CanTakeEveryFreeGift());
    objSpinNote->SetActive(MenuNotices::CanSpinForFree());
    objUpgradeHeroNote->SetActive(MenuNotices::CanGrowHero());
}

void MenuView::CheckDailyLogin() { OBJ_DAILY_LOGIN_NOTE->SetActive(MenuNotices::CanTakeDailyGift()); }

void MenuView::Update() {
    // The overlay that may claim the back key first: the shop one while it runs, otherwise the key
    // one.
    TutorialView1& overlay = tutorialView->isTutorialRunning ? *tutorialView : *tutorialKey;
    // A calendar that was open as the last frame ended owns this press; without that test, one
    // press could close it and also bring up the exit question.
    if (!calendarWasOpen_ && BackKey::ReachesScreen(&overlay)) return OnBackKey();
    ShowCountdowns();
    ShowOffers();
}

void MenuView::LateUpdate() { calendarWasOpen_ = ViewManager::I().IsGiftCalendarOpen(); }

void MenuView::OnBackKey() {
    // The first press only closes the mission panel; the next one asks about leaving.
    if (dailyTaskPanelOpen) return SlideMissions(false);
    DialogManager::Show(DialogIndex::ExitGameDialog);
}

void MenuView::SlideMissions(bool open) {
    // Opening and closing both go through here, which keeps the flag that OnDailyMission and
    // OnBackKey read in step with the panel.
    dailyTaskPanelOpen = open;
    if (open) return OBJ_DAILY_TASK_PANEL->Open();
    OBJ_DAILY_TASK_PANEL->Close();
}

void MenuView::ShowCountdowns() {
    if (DataManager::isCollectDailyGift()) {
        txtDailyGift->SetText(CurrentUser::main()->_OnedaySchedule.GetTimerMinutesAndHourAndSecond());
    } else {
        txtDailyGift->SetText(Localization::Get("Menu.DailyGift"));
    }
    if (const int seconds = MenuNotices::SecondsToOnlineGift(); seconds > 0) {
        // Minutes are not carried into hours: 754 seconds read 12:34, and 3725 read 62:05.
        txtOnlineReward->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
    } else {
        txtOnlineReward->SetText("ONLINE");
    }
    // Set each frame as well as in OnRefreshItem, because a countdown runs out without any item
    // changing.
    objOnlineRewardNote->SetActive(MenuNotices::CanTakeOnlineGift());
}

void MenuView::ShowOffers() {
    // The hero sale stays until packs 0 to 4 are all bought, while the starter pack goes as soon
    // as its own purchase is recorded.
    bool allBought = true;
    for (int pack = 0; pack <= StarterCombo; ++pack) allBought = allBought && Offers::ComboBought(pack).IsOn();
    objStarterPack->SetActive(Offers::ComboBought(StarterCombo).Get() == 0);
    objSaleHero->SetActive(!allBought);
}

bool MenuView::isTutorialShop() { return MenuNotices::CanGrowHero(); }

int MenuView::TimeEndOfDay() { return DateTimeHelper::TimeEndOfDay(); }

// The formatter takes ticks, so the seconds are scaled up first.
std::string MenuView::TimeToString(int seconds) { return DateTimeHelper::FormatSpan(seconds * TicksPerSecond); }

GM_COMPONENT(MenuView);

}  // namespace gm
