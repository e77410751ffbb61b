/*
 * Drives the clock, the countdown timers and the energy refill through simulated time and checks
 * texts, reminders and counts. Tasks are scheduled on TrueTime, which calls them as their time
 * comes. Run plays frames, Step moves on by a number of seconds, and Restart closes the game for a
 * given time and opens it again, so one rule can be seen both live and as a catch-up. The
 * fixture's clock starts at 09:00 on 2027-01-04, which the expected dates build on.
 */
#include <gmock/gmock.h>

#include "core/player/Offers.h"
#include "core/timers/TrueTime.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/services/sandbox/Sandboxes.h"
#include "support/CoreFixture.h"

namespace gm {
namespace {

constexpr Ticks Second = TicksPerSecond, Minute = TicksPerMinute, Hour = TicksPerHour, Day = TicksPerDay;

const std::vector<LocalNotification>& Reminders() { return Platform::I().Sandbox().notifications.Pending(); }

// Due at once, and on every frame after.
struct Counter : ScheduledTask {
    int calls = 0;
    std::function<void()> then = [] {};

    Counter(std::string_view id = "Counter") : ScheduledTask(id) {}

    std::optional<NextCall> OnStart(Ticks time) override {
        return NextCall{time, [this] {
                            // Counted before then runs, so a call that throws is counted too.
                            ++calls;
                            then();
                        }};
    }
};

using UnsetClock = PlatformFixture;

TEST_F(UnsetClock, StartsWaitingTasksAsItIsCreated) {
    Counter task;
    EXPECT_THROW(TrueTime::Now(), std::logic_error);
    TrueTime::Schedule(task);
    Node::Create("Clock").Add<TrueTime>();
    // No frame has run yet: the waiting task is called while the clock is being created.
    EXPECT_EQ(task.calls, 1);
}

using Clock = CoreFixture;

TEST_F(Clock, MovesInWholeMillisecondsOfRealTimeWhileOnlineSecondsFollowGameTime) {
    const Ticks start = TrueTime::Now();
    Run(1);
    // A frame of 1/60 s is rounded to 17 ms, and 60 of them make 1020 ms.
    EXPECT_EQ(TrueTime::Now() - start, 1020 * Second / 1000);
    Run(2.5);
    Time::SetScale(0);
    Run(10);
    EXPECT_GT(TrueTime::Now() - start, 13 * Second);
    Restart();
    // The 1 and 2.5 seconds before the freeze make 3 whole ones. The ten at scale 0 count for the
    // clock but not here.
    EXPECT_EQ(TrueTime::main()->time_get_online_reward, 3);
}

TEST_F(Clock, HoldsOneTaskPerIdAndOutlivesAFailingOne) {
    // replaced and once share the default id, so scheduling once pushes replaced out before its
    // first call.
    Counter replaced, failing("Failing"), once;
    failing.then = [] { throw std::runtime_error("broken"); };
    once.then = [&] { TrueTime::Unschedule(once); };
    for (Counter* task : {&replaced, &failing, &once}) TrueTime::Schedule(*task);
    Run(3 * Time::FrameSeconds);
    // The failing task stays scheduled and throws in each of the 3 frames; once takes itself off
    // the clock during its own first call.
    EXPECT_EQ(std::tuple(replaced.calls, failing.calls, once.calls), std::tuple(0, 3, 1));
    EXPECT_EQ(Log::Errors().size(), 3u);
}

TEST_F(Clock, CalendarSumsHandleTheirEdges) {
    // From 09:00 it is 15 hours to midnight, so 1.5 seconds are left, reported as 1.
    Platform::I().Update(15 * 3600 - 1.5);
    EXPECT_EQ(DateTimeHelper::TimeEndOfDay(), 1);
    EXPECT_EQ(FormatDate(DateTimeHelper::YearBefore(*ParseDate("2028-02-29T10:00:00"))), "2027-02-28T10:00:00");
    // POSIX counts offsets westwards, so +3:30 here means UTC-03:30. Noon at +01:00 is 11:00 UTC
    // and 07:30 in this zone.
    setenv("TZ", "NST+3:30", 1);
    const auto date = DateTimeHelper::ParseWithOffset("2027-01-04T12:00:00.25+01:00");
    EXPECT_EQ(DateTimeHelper::FormatWithOffset(date.value()), "2027-01-04T07:30:00.25-03:30");
    EXPECT_FALSE(DateTimeHelper::ParseWithOffset("2027-01-04T12:00:00+later"));
}

using Countdown = CoreFixture;

TEST_F(Countdown, TextsFollowEachTimersForm) {
    // Free coins let the hours run past 24, the epic chest counts days and leaves out seconds, and
    // the common chest drops whole days, so a day and 40 seconds reads 00:00:40. Once past the
    // end, some say Timeup and others stay at zero.
    struct {
        CountdownTimer& timer;
        Ticks left;
        const char* text;
    } cases[] = {{User()._freeCoinSchedule, 30 * Hour + 5 * Minute, "30:05:00"},
                 {User()._freeCoinSchedule, 0, "00:00:00"},
                 {User()._freeCoinSchedule, -1, "Timeup"},
                 {User()._EpicChestSchedule, 2 * Day + 3 * Hour + 4 * Minute + 59 * Second, "2D 03H 04M"},
                 {User()._EpicChestSchedule, -1, "Timeup"},
                 {User()._CommonChestSchedule, Day + 40 * Second, "00:00:40"},
                 {User()._CommonChestSchedule, -Hour, "00:00:00"},
                 {User()._SaleHeroSchedule, -Hour, "00H 00M 00S"},
                 {User()._OnedaySchedule, 5 * Hour + 45 * Minute + 10 * Second, "05H 45M 10S"}};
    for (auto& [timer, left, text] : cases) {
        timer.ExpiredTime = TrueTime::Now() + left;
        EXPECT_EQ(timer.GetTimer(), text);
        // A timer with nothing left still counts as running; it is over one tick later.
        EXPECT_EQ(timer.IsCounDown(), left >= 0) << text;
    }
    EXPECT_EQ(User()._OnedaySchedule.GetTimerMinutesAndHour(), "05:45");
}

TEST_F(Countdown, RunsOnWhileClosedAndIsClearedWhenItEnds) {
    User()._freeGemVideoSchedule.OnResetTimer();
    Restart(2 * Hour);
    // The timer lasts 3 hours, and the 2 spent closed count towards it.
    EXPECT_EQ(User()._freeGemVideoSchedule.GetTimer(), "01:00:00");
    Step(3600);
    EXPECT_EQ(User()._freeGemVideoSchedule.GetTimer(), "...");
}

TEST_F(Countdown, ARestartRefillsAndRemindsOnlyWhenTheTimerHasEnded) {
    CountdownTimer& sale = User()._X2SuperSaleSchedule;
    Offers::SuperSaleBudget.Set(0);
    sale.OnResetTimer();
    EXPECT_EQ(Offers::SuperSaleBudget.Get(), 50);
    Offers::SuperSaleBudget.Set(1);
    Step(60);
    sale.OnResetTimer();
    // The sale is still running, so resetting it neither refills the budget nor moves its end. The
    // reminders below stay one and two hours before 09:00, not 09:01.
    EXPECT_EQ(Offers::SuperSaleBudget.Get(), 1);
    ASSERT_EQ(Reminders().size(), 2u);
    EXPECT_EQ(FormatDate(Reminders()[0].time) + Reminders()[0].text,
              "2027-01-05T08:00:00You've got 1 hour to buy gems x2");
    EXPECT_EQ(FormatDate(Reminders()[1].time), "2027-01-05T07:00:00");
}

class Energy : public CoreFixture {
protected:
    static LifeSystemTask& Task() { return User().lifeSystem; }

    // Spends or gains up to that count, and lets the task notice.
    static void Have(int lives) {
        // AddLife takes a difference: going from 150 to 40 adds -110.
        Task().AddLife(lives - Task().LifeCurrent());
        Step(1);
    }
};

TEST_F(Energy, ComesBackOnlyBelowTheCap) {
    EXPECT_EQ(Task().LifeCurrent(), 150);
    // Spending above the cap of 100 starts no refill.
    Have(145);
    EXPECT_TRUE(Task().IsFull());
    Have(40);
    ASSERT_EQ(Reminders().size(), 1u);
    // 60 lives are missing at 3 minutes each, so the reminder for a full store comes in 3 hours.
    EXPECT_EQ(Reminders()[0].time, TrueTime::Now() + 3 * Hour);
    Step(115);
    // 180 seconds less 115 leaves 65; the 66 stepped below bring one life and one notice.
    EXPECT_EQ(Task().GetTimer(), "00:01:05");
    int notices = 0;
    Data().OnItemChange.Add(&Data(), [&] { ++notices; });
    Step(66);
    EXPECT_EQ(std::pair(Task().LifeCurrent(), notices), std::pair(41, 1));
    Have(120);
    EXPECT_TRUE(Task().IsFull());
    EXPECT_TRUE(Reminders().empty());
}

TEST_F(Energy, CatchesUpWhileClosedButNeverPastTheCap) {
    Have(50);
    Restart(10 * Minute);
    // Ten minutes hold three refills of 3 minutes, and the minute left over counts towards the
    // fourth.
    EXPECT_EQ(Task().LifeCurrent(), 53);
    EXPECT_EQ(Task().GetTimer(), "00:02:00");
    Have(97);
    Restart(Day);
    EXPECT_EQ(Task().LifeCurrent(), 100);
    EXPECT_FALSE(Task().nextLifeTime);
}

TEST_F(Energy, NothingIsSpentWhileItIsUnlimited) {
    Have(10);
    Task().SetUnlimitedLives(1, 0);
    // The spans add up: 1 hour and 30 minutes give 01:30:00.
    Task().SetUnlimitedLives(0, 30);
    Restart();
    Task().AddLife(-5);
    EXPECT_EQ(Task().LifeCurrent(), 100);
    EXPECT_EQ(Task().GetTimer(), "01:30:00");
    Step(90 * 60);
    Task().AddLife(-5);
    // The store was left full when the unlimited time ended, so spending 5 gives 95 and not 5.
    EXPECT_EQ(Task().LifeCurrent(), 95);
}

}  // namespace
}  // namespace gm
