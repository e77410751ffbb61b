/*
 * Defines the constant rules that tell the countdown timers apart: their length, what a start
 * without an end does, the form of the text, the work before a restart and the reminders.
 * CountdownTimer keeps only a reference to its rules, so they must outlive it, as objects at
 * namespace scope do.
 */
#include "core/timers/Timers.h"

#include "core/player/Offers.h"

namespace gm::Timers {
namespace {

using enum TimerRules::Start;
using enum TimerRules::Text;

constexpr Ticks Hour = TicksPerHour, Day = TicksPerDay;

// The rules below copy these reminders while they are initialised, in order of definition, so the
// reminders must come first.
const Reminder CoinsReady{"Free coins is ready!", "Come back and get FREE coins!", 10};
const Reminder GemsReady{"Free gems is ready!", "Come back and get FREE gems!", 11};
const Reminder CommonChestReady{"Common Chest FREE!",
                                "Brave hero, you've got 1 hour to collect Comoon Chest FREE. Come on!", 9};
const Reminder EpicChestReady{"Epic Chest FREE!", "Brave hero, you've got 1 hour to collect Epic Chest FREE. Come on!",
                              8};
// Without an id of their own, these two get one from their text. The texts differ, so both can be
// pending at once.
const Reminder GemSaleEnding{"Super Offer!", "You've got 1 hour to buy gems x2"};
const Reminder CoinSaleEnding{"Super Offer!", "You've got 2 hour to buy coins x2"};

// The budget is touched only when a restart calls this, not while the constants are being
// initialised.
void RefillSuperSale() { Offers::SuperSaleBudget.Reset(); }

}  // namespace

const TimerRules OnlineRewardSchedule{"OnlineRewardSchedule", 30 * TicksPerSecond, Count};
// The budgets are refilled at a restart, not when the first start sets the end.
const TimerRules OnedaySchedule{"OnedaySchedule", Day, Count, Lettered, Offers::RefillBudgets};

const TimerRules FreeCoinSchedule{"FreeCoinSchedule", 6 * Hour, Count, TotalHours, {}, {{6 * Hour, CoinsReady}}};
const TimerRules FreeGemSchedule{"FreeGemSchedule", 6 * Hour, Count, TotalHours, {}, {{6 * Hour, GemsReady}}};

// Save sets no end at the start, so the timer does not count until its first restart.
const TimerRules FreeCoinVideoSchedule{"FreeCoinVideoSchedule", 3 * Hour, Save};
const TimerRules FreeGemVideoSchedule{"FreeGemVideoSchedule", 3 * Hour, Save};
const TimerRules FreeSpinVideoSchedule{"FreeSpinVideoSchedule", TicksPerMinute, Save};

const TimerRules CommonChestSchedule{"CommonChestSchedule", Day, Save, Clock, {}, {{3 * Hour, CommonChestReady}}};
const TimerRules EpicChestSchedule{"EpicChestSchedule", 7 * Day, Count, Days, {}, {{3 * Day, EpicChestReady}}};

// The sale lasts 24 hours, so reminders after 23 and 22 hours leave the 1 and 2 hours that their
// texts promise.
const TimerRules X2SuperSaleSchedule{"X2SuperSaleSchedule",
                                     Day,
                                     Save,
                                     TotalHours,
                                     RefillSuperSale,
                                     {{23 * Hour, GemSaleEnding}, {22 * Hour, CoinSaleEnding}}};
const TimerRules SaleHeroSchedule{"SaleHeroSchedule", Day, Nothing, Lettered};

}  // namespace gm::Timers
