/*
 * Shows the gift calendar and gives the day's gift once. Show reads the played day and the stored
 * mark, draws the cells and, if the gift is still due, starts a short wait that ends in OnClaim; a
 * tap on today's cell gets there sooner. OnClaim sets the mark, books the gift and starts
 * ShowOnceStamped, which brings up the dialog after the stamp. Back closes the calendar, runs the
 * caller's callbacks and, if a gift was taken during this showing, goes on to the sale offer.
 */
#include "core/match/MatchState.h"
#include "core/player/CurrentUser.h"
#include "core/player/DataManager.h"
#include "core/player/PaidAction.h"
#include "core/player/StoredInt.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/data/Fields.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "engine/text/StringExtensions.h"
#include "engine/ui/Text.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/SaleOffer.h"
#include "shell/dialogs/params/HeroParams.h"
#include "shell/screens/BackKey.h"
#include "shell/screens/Panel.h"
#include "store/gifts/DailyItemUI.h"
#include "store/rewards/BookedPrize.h"
#include "store/wheels/Claim.h"

namespace gm {
namespace {

using TypeItem = DailyItemUI::TypeItem;

constexpr std::string_view Location = "PopupDailyGift";
constexpr float SecondsBeforeClaim = 1, StampSeconds = 0.45f;
constexpr int HeroZeroFragments = 2;
const StoredInt FirstCalendar{"first.hero3"};

// The calendar of daily gifts. Each game day lights the next cell, whose gift is taken a second after opening.
class PopupDailyGift : public GiftCalendar {
public:
    void Describe(Fields& f) override {
        f("dailyItemUIs", dailyItemUIs);
        f("spriteItem", spriteItem);
        f("txtTitle", txtTitle);
        f("dayColor", dayColor);
        f("timerColor", timerColor);
        f.Handler("OnClaim", this, &PopupDailyGift::OnClaim);
        f.Handler("Back", this, &PopupDailyGift::Back);
    }

    void Show(Callback claim, std::function<void(bool)> close) override {
        // The stored flag lets only the first showing restart the hero sale's timer; later ones
        // leave it running.
        if (FirstCalendar.Get() == 0) {
            FirstCalendar.Set(1);
            CurrentUser::main()->_SaleHeroSchedule.OnResetTimer();
        }
        // Has to come before the played day and the mark are read, so that both belong to the
        // current day.
        DataManager::I().CheckResetNewDay();
        claimCallback = std::move(claim);
        onClose = std::move(close);
        giftId = DataManager::I().saveData.playedDay;
        // Past the last cell there is nothing left to give, and nothing to come back for today.
        if (!IsCalendarDay(giftId)) DataManager::SetCollectDailyGift(true);
        const bool taken = DataManager::isCollectDailyGift();
        for (int day = 0; day < std::ssize(dailyItemUIs); ++day) ShowDay(day, taken);
        OnChangeTitle();
        if (!taken) Start(ClaimSoon());
    }

    // The day's gift is booked and stored with the day's mark, and shown once the stamp has landed.
    void OnClaim() {
        const PaidAction paid;
        // The tap and the delayed claim both arrive here, and whichever is second finds the mark
        // set and stops. The range test also protects the index into dailyItemUIs below.
        if (DataManager::isCollectDailyGift() || !IsCalendarDay(giftId)) return;
        AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
        const DailyItemUI& day = *dailyItemUIs[giftId];
        // Set before the gift is booked, because booking saves: a mark set afterwards would miss
        // that save.
        DataManager::SetCollectDailyGift(true);
        if (day.typeItem == TypeItem::RANDOM_HERO) {
            BookHero(MatchState::RandomHeroUnlock());
        } else {
            // Kept in a member because it is presented only later, by the routine, when this
            // method has long returned.
            gift_ = BookedPrize(GiftOf(day), Location);
        }
        // Tells Back that the gift was taken in this showing. The stored mark cannot tell that, as
        // it is also set when the calendar is reopened later the same day.
        isCollected = true;
        OnChangeTitle();
        dailyItemUIs[giftId]->Claimed();
        Start(ShowOnceStamped());
    }

    void Back() {
        // The gift is on its way to the screen.
        if (stamping_) return;
        AudioManager::I().PlaySound(MenuSoundIndex::BACK);
        if (claimCallback) claimCallback();
        // The callback and the flag are moved into locals before the node is destroyed, so that
        // the steps after it use no member of this popup.
        const auto close = std::move(onClose);
        const bool offerSale = std::exchange(isCollected, false);
        node->Destroy();
        if (close) close(false);
        if (offerSale) ShowSaleOffer();
    }

private:
    bool IsCalendarDay(int day) const { return day >= 0 && day < std::ssize(dailyItemUIs); }

    void ShowDay(int day, bool takenToday) {
        DailyItemUI& cell = *dailyItemUIs[day];
        const bool today = day == giftId && !takenToday;
        // With giftId 3, cells 4 and up are Future, cells 0 to 2 are Taken, and cell 3 is Today
        // until its gift has been taken.
        const auto state = day > giftId ? DailyItemUI::Future : today ? DailyItemUI::Today : DailyItemUI::Taken;
        const auto kind = static_cast<size_t>(cell.typeItem);
        const Picture* icon = kind < spriteItem.size() ? &spriteItem[kind] : nullptr;
        // The other cells get a handler that does nothing, so only today's can claim.
        cell.Show(state, icon, today ? Callback([this] { OnClaim(); }) : Callback([] {}));
        // Days count from 0 in the code and from 1 on the label.
        cell.ShowLabel(Localization::Format("DailyGift.Day", day + 1), dayColor);
    }

    Routine ClaimSoon() {
        co_await Seconds{SecondsBeforeClaim};
        OnClaim();
    }

    Routine ShowOnceStamped() {
        stamping_ = true;
        co_await Seconds{StampSeconds};
        // Lowered before the dialog is brought up, since Back does nothing while it is set.
        stamping_ = false;
        // Zero is a valid hero, so -1 stands for none. The exchange puts -1 back, so that a hero
        // is celebrated once.
        if (hero_ >= 0) {
            DialogManager::Show(DialogIndex::PopupUnlock, PopupUnlockParams(std::exchange(hero_, -1)));
            co_return;
        }
        gift_.Present([this] { return ShowClaim(gift_.Card(), std::string(Location), true, true); });
    }

    // The hero day's hero is unlocked at once; the unlock dialog then only celebrates it.
    void BookHero(int hero) {
        hero_ = hero;
        ConfigDataManager::Hero(hero).setUnlocked();
        MatchState::SetPlayer(hero);
        // Stores the unlock, the chosen hero and the day's mark together.
        DataManager::I().SaveGameData();
    }

    static CardData GiftOf(const DailyItemUI& day) {
        using enum CardData::ItemType;
        switch (day.typeItem) {
            case TypeItem::COIN: return {0, day.value, COIN};
            case TypeItem::GEM: return {0, day.value, GEM};
            case TypeItem::COMMON_KEY: return {0, day.value, COMMON_KEY};
            case TypeItem::EPIC_KEY: return {0, day.value, EPIC_KEY};
            // HERO_0 ends up here and gives the fixed 2, whatever value its cell holds.
            // RANDOM_HERO does not come this way, as OnClaim handles it before calling GiftOf.
            default: return {0, HeroZeroFragments};
        }
    }

    void Update() override {
        // Returns at once, because Back may have destroyed the node that the lines below draw on.
        if (BackKey::ReachesScreen()) return Back();
        ShowNextDay();
        OnChangeTitle();
    }

    void ShowNextDay() {
        const int next = giftId + 1;
        // A giftId of -1 would make cell 0 the next one and pass the first test, hence the second.
        // On the last day there is no next cell to label.
        if (!IsCalendarDay(next) || giftId < 0) return;
        // Asked every frame, so the next cell changes from its day number to the time left as soon
        // as today's gift is taken, and back when the mark is cleared.
        if (DataManager::isCollectDailyGift()) {
            dailyItemUIs[next]->ShowLabel(CurrentUser::main()->_OnedaySchedule.GetTimerMinutesAndHour(), timerColor);
        } else {
            dailyItemUIs[next]->ShowLabel(Localization::Format("DailyGift.Day", next + 1), dayColor);
        }
    }

    void OnChangeTitle() {
        // While the gift is due the title is the plain one; once it is taken the title counts down
        // to the next day.
        if (!DataManager::isCollectDailyGift()) return txtTitle->SetText(Localization::Get("DailyGift.Title"));
        const std::string left = CurrentUser::main()->_OnedaySchedule.GetTimer();
        txtTitle->SetText(StringExtensions::ToUpper(Localization::Format("Chest.GetForFree", " " + left)));
    }

    std::vector<Ref<DailyItemUI>> dailyItemUIs;
    std::vector<Picture> spriteItem;
    Ref<Text> txtTitle;
    Color dayColor, timerColor;
    Callback claimCallback;
    std::function<void(bool)> onClose;
    int giftId = 0;
    bool isCollected = false, stamping_ = false;
    BookedPrize gift_;
    int hero_ = -1;
};

GM_COMPONENT(PopupDailyGift);

}  // namespace
}  // namespace gm
