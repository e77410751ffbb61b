/*
 * Draws one online gift in the state it is given and makes a single change by itself, from
 * counting down to ready. OnShow stores the state, sets the pictures and parts, and ends in
 * OnUpdate, which writes the clock; OnUpdate calls OnShow back when the time is up. That loop
 * stops after one round, since the ready state returns early from OnUpdate.
 */
#include "store/gifts/ItemOnlineReward.h"

#include <fmt/core.h>

#include "core/player/DataManager.h"
#include "core/timers/TrueTime.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gm {
namespace {

constexpr int CoinsPerChapter = 500, GemsPerChapter = 20;

// Minutes do not roll over into hours: 240 gives 04:00 and 65 gives 01:05.
std::string Clock(int seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }

}  // namespace

void ItemOnlineReward::Describe(Fields& f) {
    f("currencyType", currencyType);
    f("baseValue", baseValue);
    f("imageBG", imageBG);
    f("spritesBG", spritesBG);
    f.Optional("imgArrow", imgArrow);
    f("sprite1", sprite1);
    f("sprite2", sprite2);
    f("objCollect", objCollect);
    f("objTimer", objTimer);
    f("objDone", objDone);
    f("objAnim", objAnim);
    f("txtTimer", txtTimer);
    f("txtValue", txtValue);
}

// Worked out at each call from the current chapter: at chapter 3, a base of 1000 coins gives 2500
// and a base of 10 gems gives 70.
int ItemOnlineReward::_Value() const {
    const int chapter = DataManager::MapCurrent();
    if (currencyType == CurrencyType::KRELLE) return baseValue + CoinsPerChapter * chapter;
    if (currencyType == CurrencyType::GEM) return baseValue + GemsPerChapter * chapter;
    return baseValue;
}

void ItemOnlineReward::OnShow(ItemState state) {
    itemState = state;
    // The enum's numbers are the indexes into spritesBG, so their order must match; a state beyond
    // the list keeps the present background.
    if (const auto index = static_cast<size_t>(state); index < spritesBG.size()) imageBG->SetPicture(spritesBG[index]);
    const bool counting = state == ItemState::TIMER_COUNTDOWN;
    if (imgArrow) imgArrow->SetPicture(counting || state == ItemState::WAIT_COLLECT ? sprite1 : sprite2);
    objCollect->SetActive(state == ItemState::WAIT_COLLECT);
    objTimer->SetActive(counting || state == ItemState::WAIT_COUNTDOWN);
    objDone->SetActive(state == ItemState::COLLECTED);
    objAnim->SetActive(counting);
    txtValue->SetNumber(_Value());
    OnUpdate();
}

void ItemOnlineReward::OnUpdate() {
    if (itemState == ItemState::WAIT_COUNTDOWN) return txtTimer->SetText(Clock(OnlineGifts::SecondsPerGift));
    if (itemState != ItemState::TIMER_COUNTDOWN) return;
    const int left = OnlineGifts::SecondsPerGift - TrueTime::main()->time_get_online_reward;
    // The time played can run past the wait: 250 seconds leave -10, which is shown as 00:00.
    txtTimer->SetText(Clock(std::max(left, 0)));
    if (left <= 0) OnShow(ItemState::WAIT_COLLECT);
}

GM_COMPONENT(ItemOnlineReward);

}  // namespace gm
