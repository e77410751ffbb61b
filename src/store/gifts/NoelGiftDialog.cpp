/*
 * Runs the dialog of online gifts, where plain rows come due in turn as online time passes and
 * bonus rows each need a video. OnlineGifts works out the states, and ItemRefresh applies them at
 * setup, on item changes while the dialog is up and after each gift taken; in between, Update lets
 * the rows count down by themselves. Both ways of collecting write their mark first and hand the
 * gift over second, so that the save made with the gift includes the mark.
 */
#include <string>

#include "core/player/CurrentUser.h"
#include "core/player/DataManager.h"
#include "core/player/PaidAction.h"
#include "core/player/StoredInt.h"
#include "core/timers/TrueTime.h"
#include "engine/data/Fields.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/BaseDialog.h"
#include "shell/services/AdsManager.h"
#include "store/gifts/GiftClaim.h"
#include "store/gifts/ItemOnlineReward.h"

namespace gm {
namespace {

using ItemState = OnlineGifts::ItemState;

const std::string Location = "ItemOnlineReward";

// OnlineGifts::Today builds the same key to read these flags. The two must stay equal, or a bonus
// already taken would come up as ready again.
StoredInt BonusTaken(int row) { return {"onlinereward.itemonline" + std::to_string(row)}; }

void Click() { AudioManager::I().PlaySound(MenuSoundIndex::CLICK); }

// The gifts of online play: one for every few minutes, in turn, and a video bonus beside each.
class NoelGiftDialog : public BaseDialog {
public:
    void Describe(Fields& f) override {
        BaseDialog::Describe(f);
        f("txtTimer", txtTimer);
        f("itemOnlineRewards", itemOnlineRewards);
        f("itemOnlineRewardsVideo", itemOnlineRewardsVideo);
        f.Handler("OnBack", this, &NoelGiftDialog::OnBack);
        f.Handler("OnCollect", this, &NoelGiftDialog::OnCollect);
        f.Handler("OnCollectVideo", this, &NoelGiftDialog::OnCollectVideo);
    }

    void Setup(const DialogParams* dialogParams) override {
        BaseDialog::Setup(dialogParams);
        // Comes before ItemRefresh, so that the rows are drawn from the current day's counters.
        DataManager::I().CheckResetNewDay();
        ItemRefresh();
        isInit = true;
    }

    // Registered with this dialog as the key, by which WalkOut removes it again.
    void WalkIn() override { DataManager::I().OnItemChange.Add(this, &NoelGiftDialog::ItemRefresh); }

    void WalkOut() override {
        DataManager::I().OnItemChange.Remove(this);
        isInit = false;
    }

    void OnBack() {
        Click();
        Close();
    }

    void OnCollect(int row) {
        const PaidAction paid;
        Click();
        ItemOnlineReward& gift = *itemOnlineRewards.at(row);
        // A row that is not ready is only redrawn, so a second tap on a taken gift pays nothing.
        if (gift.itemState != ItemState::WAIT_COLLECT) return gift.OnShow(gift.itemState);
        // Marked as taken first, so that the mark is stored with the gift.
        DataManager& data = DataManager::I();
        // The row number can serve as the counter because only the row after the last one taken
        // can be ready. Taking row 3 stores 3: rows 0 to 3 then read as collected, and row 4 is
        // next.
        data.saveData.get_online_reward_counter = row;
        // The next wait runs from this gift, so time played beyond the 240 seconds is not carried
        // over.
        TrueTime::main()->OnResetTimeGetRewardOnline();
        HandOverGift(gift.currencyType, gift._Value(), Location, gift.currencyType != CurrencyType::KEY_EPIC);
        gift.OnShow(ItemState::COLLECTED);
        data.UpdateDailyMission(TypeMission::ONLINE_GIFT, 1);
        ItemRefresh();
    }

    void OnCollectVideo(int row) {
        Click();
        if (itemOnlineRewardsVideo.at(row)->itemState != ItemState::WAIT_COLLECT) return;
        AdsManager::I().ShowRewardBasedVideo(Location, WhileAlive(this, [this, row](bool watched) {
                                                 if (watched) TakeBonus(row);
                                             }));
    }

private:
    void Update() override {
        // Keeps the rows and the timer still before Setup has filled them and after WalkOut.
        if (!isInit) return;
        for (const auto& rows : {&itemOnlineRewards, &itemOnlineRewardsVideo})
            for (const Ref<ItemOnlineReward>& gift : *rows) gift->OnUpdate();
        const CountdownTimer& day = CurrentUser::main()->_OnedaySchedule;
        txtTimer->SetText(Localization::Format("Online.Warning", day.GetTimerMinutesAndHourAndSecond()));
    }

    void ItemRefresh() {
        const OnlineGifts::Day day = OnlineGifts::Today();
        for (int row = 0; row < std::ssize(itemOnlineRewards); ++row)
            itemOnlineRewards[row]->OnShow(OnlineGifts::PlainState(day, row));
        const auto bonuses = OnlineGifts::VideoStates(day, static_cast<int>(itemOnlineRewardsVideo.size()));
        // An empty state leaves the row as it was last drawn; a new row has its default,
        // WAIT_COUNTDOWN.
        for (int row = 0; row < std::ssize(itemOnlineRewardsVideo); ++row)
            if (bonuses[row]) itemOnlineRewardsVideo[row]->OnShow(*bonuses[row]);
    }

    void TakeBonus(int row) {
        const PaidAction paid;
        ItemOnlineReward& bonus = *itemOnlineRewardsVideo.at(row);
        // The state is asked again after the video, since the bonus may have been taken while it
        // played.
        if (bonus.itemState != ItemState::WAIT_COLLECT) return;
        DataManager& data = DataManager::I();
        // The counter is the number of bonuses less one, so the first of the day moves it from -1
        // to 0. The sum is made in 64 bits, so it cannot overflow before Saturated gets it.
        data.saveData.get_online_reward_counter_video = Saturated(int64_t{data.get_online_reward_counter_video()} + 1);
        // This flag, not the counter, is what opens the next bonus in VideoStates.
        BonusTaken(row).Set(1);
        HandOverGift(bonus.currencyType, bonus._Value(), Location, false);
        bonus.OnShow(ItemState::COLLECTED);
        data.UpdateDailyMission(TypeMission::ONLINE_GIFT, 1);
        ItemRefresh();
    }

    Ref<Text> txtTimer;
    std::vector<Ref<ItemOnlineReward>> itemOnlineRewards, itemOnlineRewardsVideo;
    bool isInit = false;
};

GM_COMPONENT(NoelGiftDialog);

}  // namespace
}  // namespace gm
