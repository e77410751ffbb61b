/*
 * Fills a board of daily missions, pays out claims and slides the board in and out.
 * LoadDailyTaskData is the hub: it redraws each row from the config table and the saved progress,
 * then sorts the rows on screen, and the claim, both videos, a language change and
 * OnDailyQuestUpdate all end in it. Row i of dailyTaskList belongs to record i of Missions()
 * throughout; only the sibling order of the nodes changes. objBgBlack doubles as the flag that
 * tells whether the board is open.
 */
#include "store/missions/DailyTaskPanel.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/player/DataManager.h"
#include "core/player/PaidAction.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/animation/Tween.h"
#include "engine/base/Log.h"
#include "engine/data/Fields.h"
#include "engine/scene/Screen.h"
#include "engine/text/Localization.h"
#include "engine/text/StringExtensions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/params/ClaimParams.h"
#include "shell/services/AdsManager.h"

namespace gm {
namespace {

constexpr std::string_view Location = "DailyTaskPanel";

const std::vector<ConfigDailyMissionRecord>& Missions() { return ConfigDataManager::configDailyMission->records; }

bool IsCoinMission(const ConfigDailyMissionRecord& mission) { return mission.reward_type == CurrencyType::KRELLE; }

// Read afresh at each call, so setting the flag changes the amounts at the next redraw and the
// next claim.
int Multiplier() { return DataManager::I().saveData.doubleDailyTaskReward ? 2 : 1; }

// Coins grow with the chapter reached; the doubling video is for everything else.
int RewardOf(const ConfigDailyMissionRecord& mission) {
    // A coin reward of 100 pays 300 when MapCurrent() is 2, whether or not the flag is set; a
    // reward of 5 in another currency pays 10 once it is.
    return IsCoinMission(mission) ? mission.reward * (1 + DataManager::MapCurrent()) : mission.reward * Multiplier();
}

std::string Caption(std::string_view key) { return StringExtensions::ToUpper(Localization::Get(key)); }

}  // namespace

void DailyTaskItem::Describe(Fields& f) {
    f("LBL_TASK_DESCRIPTION", LBL_TASK_DESCRIPTION);
    f("LBL_TASK_PROGRESS", LBL_TASK_PROGRESS);
    f("imgProgress", imgProgress);
    f("LBL_REWARD", LBL_REWARD);
    f("img_Reward", img_Reward);
    f("LBL_CLAIM", LBL_CLAIM);
    f("BTN_CLAIM", BTN_CLAIM);
    f("imgButton", imgButton);
    f("imgRow", imgRow);
    f("objTick", objTick);
}

void DailyTaskPanel::Describe(Fields& f) {
    f("dailyTaskList", dailyTaskList);
    f("sprite_coin", sprite_coin);
    f("sprite_gem", sprite_gem);
    f("spriteButtonDoing", spriteButtonDoing);
    f("spriteButtonCollect", spriteButtonCollect);
    f("spriteButtonDefault", spriteButtonDefault);
    f("spriteRow", spriteRow);
    f("spriteRowDone", spriteRowDone);
    f("spriteRowClaimed", spriteRowClaimed);
    f("BTN_DAILY_TASK_X2", BTN_DAILY_TASK_X2);
    f("BTN_DAILY_TASK_REFRESH", BTN_DAILY_TASK_REFRESH);
    f("objBgBlack", objBgBlack);
    f("board", board);
    f("posY", posY);
    f("hidePosX", hidePosX);
    f("showTime", showTime);
    f("edgeGap", edgeGap);
    f.Handler("DoubleReward", this, &DailyTaskPanel::DoubleReward);
    f.Handler("RefreshTask", this, &DailyTaskPanel::RefreshTask);
}

bool DailyTaskPanel::CheckDailyTask() {
    board->position = {hidePosX, posY};
    board->SetActive(false);
    objBgBlack->SetActive(false);
    return ReCheckDailyTask();
}

// The rows have to be set up first: surplus ones are hidden there and the claim buttons get their
// handlers.
bool DailyTaskPanel::ReCheckDailyTask() {
    SettupDailyTaskList();
    return LoadDailyTaskData();
}

// Both nodes are switched on before the slide, since Close leaves them inactive.
void DailyTaskPanel::Open() {
    objBgBlack->SetActive(true);
    board->SetActive(true);
    Slide(ShownX());
}

// Half the canvas width less the gap: a canvas 1920 wide and an edgeGap of 335 give 625. It is
// worked out at each use because the canvas can change size.
float DailyTaskPanel::ShownX() const { return Screen::CanvasSize().x / 2 - edgeGap; }

// An open board keeps its distance from the right edge of a window that changes shape.
void DailyTaskPanel::Reshaped() {
    // Close clears this flag at once, so a board still sliding out is left to finish its way.
    if (!objBgBlack->IsActive()) return;
    // A slide still running would carry the board on to the target worked out for the old width.
    Tween::StopAll(board.Get());
    board->position.x = ShownX();
}

// Out of sight, the board is put away, so that nothing on it can be reached.
void DailyTaskPanel::Close() {
    objBgBlack->SetActive(false);
    Slide(hidePosX).Then([this] {
        // Open may have run again during the slide out. The backdrop is then active and the board
        // has to stay.
        if (!objBgBlack->IsActive()) board->SetActive(false);
    });
}

// Sets the height outright and animates only x. The tween is returned so that Close can chain its
// last step to it.
Tween& DailyTaskPanel::Slide(float x) {
    board->position.y = posY;
    return Tween::MoveX(this, board, x, showTime).With(Ease::OutCubic);
}

// Redraws before it subscribes, which catches up with language and progress changes that came
// while the panel was disabled. Disabled removes both subscriptions under the same owner.
void DailyTaskPanel::Enabled() {
    OnLocallize();
    Localization::OnLanguageChanged.Add(this, &DailyTaskPanel::OnLocallize);
    DataManager::I().OnDailyQuestUpdate.Add(this, [this] { LoadDailyTaskData(); });
}

void DailyTaskPanel::Disabled() {
    Localization::OnLanguageChanged.Remove(this);
    DataManager::I().OnDailyQuestUpdate.Remove(this);
}

void DailyTaskPanel::SettupDailyTaskList() {
    // Runs once, though several paths call it. A second pass would add another tap handler to each
    // button, and one tap would then call OnClaim twice.
    if (std::exchange(isSetup, true)) return;
    if (dailyTaskList.size() > Missions().size())
        Log::Error("[DailyTaskPanel] {} rows for {} missions", dailyTaskList.size(), Missions().size());
    for (int i = 0; i < std::ssize(dailyTaskList); ++i) {
        // Rows beyond the mission table are hidden, and the loops below skip them.
        dailyTaskList[i]->SetActive(i < std::ssize(Missions()));
        // The captured i is the index into Missions(), not the place on screen, so it stays right
        // after the rows are sorted.
        dailyTaskList[i]->BTN_CLAIM->OnTap.Add(dailyTaskList[i].Get(), [this, i] { OnClaim(i); });
    }
}

// Descriptions depend on the language and not on progress, so they are set here. The button
// captions need both and are left to LoadDailyTaskData.
void DailyTaskPanel::OnLocallize() {
    SettupDailyTaskList();
    for (int i = 0; i < std::ssize(dailyTaskList) && i < std::ssize(Missions()); ++i)
        dailyTaskList[i]->LBL_TASK_DESCRIPTION->SetText(
            Localization::Format(Missions()[i].desciption, Missions()[i].target));
    LoadDailyTaskData();
}

// The list reads: the mission of all missions, then those to claim (the latest first), those under way, and those
// claimed already.
bool DailyTaskPanel::LoadDailyTaskData() {
    const int rows = std::min(std::ssize(dailyTaskList), std::ssize(Missions()));
    std::vector<int> complete, doing, claimed;
    // Stays empty if no row holds the TypeMission::ALL mission. No index equals an empty optional,
    // so nothing is then left out of the groups below.
    std::optional<int> all;
    for (int i = 0; i < rows; ++i) {
        const ConfigDailyMissionRecord& mission = Missions()[i];
        const DailyTaskData& progress = DataManager::I().GetDailyMission(mission.idMission);
        DailyTaskItem& row = *dailyTaskList[i];
        row.LBL_REWARD->SetText(IsCoinMission(mission) ? std::to_string(RewardOf(mission))
                                                       : fmt::format("x{}", RewardOf(mission)));
        row.img_Reward->SetPicture(IsCoinMission(mission) ? sprite_coin : sprite_gem);
        const bool done = progress.number >= mission.target;
        // With a target of 5, a progress of 3 reads "3/5" and one of 7 reads "5/5". A claimed
        // mission reads as full whatever its number.
        row.LBL_TASK_PROGRESS->SetText(progress.isClaimed || done
                                           ? fmt::format("{0}/{0}", mission.target)
                                           : fmt::format("{}/{}", progress.number, mission.target));
        // The target test keeps the division away from zero. The fill is capped at 1: 3 of 5 gives
        // 0.6, 7 of 5 gives 1.
        if (!progress.isClaimed && mission.target > 0)
            row.imgProgress->fillAmount = std::min(1.f, static_cast<float>(progress.number) / mission.target);
        row.LBL_CLAIM->SetText(Caption(progress.isClaimed ? "Quest.Completed" : "Chest.Collect"));
        // Claimed is tested before done, because a claimed mission normally still meets its
        // target.
        row.imgButton->SetPicture(progress.isClaimed ? spriteButtonDefault
                                  : done             ? spriteButtonCollect
                                                     : spriteButtonDoing);
        row.imgRow->SetPicture(progress.isClaimed ? spriteRowClaimed : done ? spriteRowDone : spriteRow);
        row.BTN_CLAIM->SetInteractable(!progress.isClaimed && done);
        row.objTick->SetActive(progress.isClaimed);
        (progress.isClaimed ? claimed : done ? complete : doing).push_back(i);
        // The mission also stays in its group, so it counts for the refresh button and for the
        // return value. Only the sorting treats it apart.
        if (mission.idMission == TypeMission::ALL) all = i;
    }
    // Indices were gathered in table order, so "latest" means furthest down the table. If 0 is the
    // ALL mission, 1 and 3 are complete, 2 is under way and 4 is claimed, the order becomes 0, 3,
    // 1, 2, 4.
    std::ranges::reverse(complete);
    std::vector<int> order;
    if (all) order.push_back(*all);
    for (const auto* group : {&complete, &doing, &claimed})
        for (const int i : *group)
            if (i != all) order.push_back(i);
    // Moves the nodes only. dailyTaskList keeps the table order on which the tap handlers rely.
    for (int place = 0; place < std::ssize(order); ++place) dailyTaskList[order[place]]->node->SetSiblingIndex(place);
    const GameSaveData& day = DataManager::I().saveData;
    Light(*BTN_DAILY_TASK_X2, !day.doubleDailyTaskReward);
    // The refresh lights up only when each row, the ALL mission included, is claimed and the flag
    // is not yet set.
    Light(*BTN_DAILY_TASK_REFRESH, std::ssize(claimed) == rows && !day.refreshDailyTaskReward);
    // True while at least one mission is done but unclaimed, which is what CheckDailyTask and
    // ReCheckDailyTask report.
    return !complete.empty();
}

void DailyTaskPanel::Light(Button& button, bool interactable) {
    button.SetInteractable(interactable);
    // The grey material goes on the image of the button's own node; a button without one changes
    // only in whether it can be pressed.
    if (auto* image = button.node->Get<Image>()) image->material = interactable ? Material::Normal : Material::Grey;
}

void DailyTaskPanel::OnClaim(int taskIndex) {
    const PaidAction paid;
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    if (taskIndex < 0 || taskIndex >= std::ssize(Missions())) return;
    const ConfigDailyMissionRecord& mission = Missions()[taskIndex];
    DataManager& data = DataManager::I();
    const DailyTaskData& progress = data.GetDailyMission(mission.idMission);
    // The saved progress decides here, not the look of the button, so a second call for the same
    // mission ends before it can pay again.
    if (progress.isClaimed || progress.number < mission.target) return;
    const std::string location{Location};
    if (mission.reward_type == CurrencyType::GEM) {
        DialogManager::Show(DialogIndex::BuyKrellDialog, GemDialogParams(RewardOf(mission), location));
    } else if (IsCoinMission(mission)) {
        DialogManager::Show(DialogIndex::BuyKrellDialog, BuyKrellDialogParams(RewardOf(mission), location, true));
    }
    data.ClaimedDailyMission(mission.idMission);
    // Each claim moves the ALL mission on by one step. The redraw comes after both updates, so
    // that it sorts the claimed row down and shows the new count.
    data.UpdateDailyMission(TypeMission::ALL, 1);
    LoadDailyTaskData();
}

void DailyTaskPanel::DoubleReward() {
    // Nothing changes unless the video was watched. The flag is set before the redraw because
    // RewardOf reads it through Multiplier.
    AdsManager::I().ShowRewardBasedVideo("DailyTask_X2", WhileAlive(this, [this](bool watched) {
                                             if (!watched) return;
                                             DataManager::I().saveData.doubleDailyTaskReward = true;
                                             DataManager::I().SaveGameData();
                                             LoadDailyTaskData();
                                         }));
}

void DailyTaskPanel::RefreshTask() {
    AdsManager::I().ShowRewardBasedVideo("DailyTask_Refresh", WhileAlive(this, [this](bool watched) {
                                             if (!watched) return;
                                             DataManager& data = DataManager::I();
                                             // Keeps the refresh button dark even after the new
                                             // list has been claimed in full. The flag and the
                                             // reset are in place before the one save that follows
                                             // them.
                                             data.saveData.refreshDailyTaskReward = true;
                                             data.ResetDailyTask(false);
                                             data.SaveGameData();
                                             LoadDailyTaskData();
                                         }));
}

GM_COMPONENT(DailyTaskPanel);
GM_COMPONENT(DailyTaskItem);

}  // namespace gm
