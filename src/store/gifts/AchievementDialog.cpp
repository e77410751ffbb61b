/*
 * Lists gifts earned by watching videos, where each row keeps two stored numbers: a running total
 * under key and the day's count under keyDaily. Rows are drawn from those numbers when the dialog
 * walks in. A tap passes the limits and asks for a video; a watched one comes back through
 * OnVideoWatched, which counts it, hands the gift over once the count is complete and redraws the
 * row. No count is held in memory, so the limit checks read the store afresh.
 */
#include <fmt/core.h>

#include "core/player/CurrentUser.h"
#include "core/player/DataManager.h"
#include "core/player/PaidAction.h"
#include "core/player/StoredInt.h"
#include "engine/base/EnumNames.h"
#include "engine/data/Fields.h"
#include "engine/render/Picture.h"
#include "engine/text/Localization.h"
#include "engine/text/StringExtensions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/BaseDialog.h"
#include "shell/services/AdsManager.h"
#include "store/gifts/GiftClaim.h"

namespace gm {
namespace {

void Click() { AudioManager::I().PlaySound(MenuSoundIndex::CLICK); }

// A gift earned by videos, within a daily limit. Some take several videos, and stop once given.
class FreeGiftItem : public Component {
public:
    void Describe(Fields& f) override {
        f("currencyItem", currencyItem);
        f("_Value", _Value);
        f("key", key);
        f("keyDaily", keyDaily);
        f("max_value_daily", max_value_daily);
        f("cost", cost);
        f("isSaveValue", isSaveValue);
        f("txtRemaining", txtRemaining);
        f("costProgress", costProgress);
        f("sprite_black", sprite_black);
        f("sprite_enable", sprite_enable);
        f("imgBG", imgBG);
        f("objAnim", objAnim);
        f.Handler("OnShowReward", this, &FreeGiftItem::OnShowReward);
    }

    void OnShow() { ShowRemaining(); }

    void ShowRemaining() {
        const int total = Total().Get(), today = Today().Get();
        const bool usedUp = IsUsedUp();
        imgBG->SetPicture(usedUp ? sprite_black : sprite_enable);
        objAnim->SetActive(!usedUp);
        costProgress->SetText(fmt::format("{}/{}", total, cost));
        txtRemaining->SetText(fmt::format("{} {}/{}", StringExtensions::ToUpper(Localization::Get("Other.Remaining")),
                                          today, max_value_daily));
    }

    void OnShowReward() {
        Click();
        if (IsUsedUp()) return;
        const std::string placement = fmt::format("FreeGiftItem_{}", NameOf(currencyItem));
        // The answer comes later, through the callback, so nothing is counted at the tap: a video
        // that is not watched to the end leaves both numbers as they were.
        AdsManager::I().ShowRewardBasedVideo(placement, WhileAlive(this, [this](bool watched) {
                                                 if (watched) OnVideoWatched();
                                             }));
    }

private:
    StoredInt Total() const { return {key}; }
    StoredInt Today() const { return {keyDaily}; }

    // The daily limit binds every row, the total only one with isSaveValue. With cost 3 and the
    // flag set, a total of 3 closes the row even when today's count is 0; without the flag it goes
    // on until the daily limit. A max_value_daily left at 0 closes the row from the start.
    bool IsUsedUp() const { return Today().Get() >= max_value_daily || (isSaveValue && Total().Get() >= cost); }

    void OnVideoWatched() {
        // Declared first so that it spans the counting, the gift and the save, down to the end of
        // the method.
        const PaidAction paid;
        // The limits are asked again: the row may have run out while the video played.
        if (IsUsedUp()) return;
        // The video's count is stored with the gift that it brings, or on its own.
        const int total = Total().Get();
        // The total was read before this step, so OnCollectReward gets the count without the
        // present video.
        Total().Set(total + 1);
        Today().Add(1);
        // HandOverGift saves everything stored so far as its dialog opens, so a save of its own is
        // needed only when the count is not complete or no dialog opened.
        if (!OnCollectReward(total)) DataManager::I().SaveGameData();
        ShowRemaining();
    }

    // Only the video that completes the count hands the gift over; without isSaveValue, so does every later one.
    bool OnCollectReward(int total) {
        // With cost 3, totals of 0 and 1 give nothing and 2, the third video, passes. With cost 1
        // the first video passes already, at total 0.
        if (total < cost - 1) return false;
        return HandOverGift(currencyItem, _Value, "FreeGiftItem", false);
    }

    CurrencyType currencyItem = CurrencyType::KRELLE;
    int _Value = 0, max_value_daily = 0, cost = 1;
    std::string key, keyDaily;
    bool isSaveValue = false;
    Ref<Text> txtRemaining, costProgress;
    Picture sprite_black, sprite_enable;
    Ref<Image> imgBG;
    Ref<Node> objAnim;
};

// The free gifts: videos for coins, gems, stones and keys.
class AchievementDialog : public BaseDialog {
public:
    void Describe(Fields& f) override {
        BaseDialog::Describe(f);
        f("txtTimer", txtTimer);
        f("freeGifts", freeGifts);
        f.Handler("OnBack", this, &AchievementDialog::OnBack);
    }

    void WalkIn() override {
        for (const Ref<FreeGiftItem>& gift : freeGifts) gift->OnShow();
    }

    void OnBack() {
        Click();
        Close();
    }

private:
    void Update() override {
        const std::string left = CurrentUser::main()->_OnedaySchedule.GetTimer();
        txtTimer->SetText(StringExtensions::ToUpper(Localization::Format("Online.Warning", left)));
    }

    Ref<Text> txtTimer;
    std::vector<Ref<FreeGiftItem>> freeGifts;
};

GM_COMPONENT(FreeGiftItem);
GM_COMPONENT(AchievementDialog);

}  // namespace
}  // namespace gm
