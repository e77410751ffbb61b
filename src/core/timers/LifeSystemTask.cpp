/*
 * Refills the player's energy over time. The count is a stored integer shared by all instances,
 * while the task holds the dates of the next life and of the end of unlimited lives. OnStart sets
 * the first call; after that Tick picks between the unlimited window, a full store and the refill,
 * and sets the following call itself.
 */
#include "core/timers/LifeSystemTask.h"

#include "core/player/CurrentUser.h"
#include "core/player/DataManager.h"
#include "core/player/StoredInt.h"
#include "core/timers/TrueTime.h"
#include "engine/services/Platform.h"
#include "engine/services/Settings.h"

namespace gm {
namespace {

const StoredInt Lives{"life", 150};

void TellItemChange() {
    if (DataManager* data = DataManager::Existing()) data->OnItemChange();
}

}  // namespace

int LifeSystemTask::LifeCurrent() { return Lives.Get(); }

void LifeSystemTask::SetLifeCurrent(int lives) { Lives.Set(lives); }

void LifeSystemTask::AddLife(int life) {
    if (TrueTime::IsKnown() && unlimitedLivesEnd) return;
    if (LifeCurrent() >= 0) Lives.Add(life);
    user_.Save();
    TellItemChange();
    // After spending from a full store no next life is set yet, so this cancels the reminder; the
    // next Tick sets the time and schedules it.
    UpdateNotification();
}

std::optional<ScheduledTask::NextCall> LifeSystemTask::OnStart(Ticks time) {
    if (LifeCurrent() >= MaxLife) return CallAt(std::nullopt);
    if (unlimitedLivesEnd) return CallAt(unlimitedLivesEnd);
    // A stored time is kept even when past: the call is then due at once, and CatchUp grants the
    // lives gained meanwhile.
    if (!nextLifeTime) {
        nextLifeTime = time + cooldownTime;
        user_.Save();
    }
    UpdateNotification();
    return CallAt(nextLifeTime);
}

// With nothing to wait for, the task looks again in a second.
ScheduledTask::NextCall LifeSystemTask::CallAt(std::optional<Ticks> time) {
    // Now() is evaluated even when a time is given, so the clock must be known.
    return {time.value_or(TrueTime::Now() + TicksPerSecond), [this] { Tick(); }};
}

void LifeSystemTask::Tick() {
    // The count is shared, so the task of a replaced user must stop changing it.
    if (&user_ != CurrentUser::main()) return TrueTime::Unschedule(*this);
    if (unlimitedLivesEnd) return TickUnlimited();
    if (LifeCurrent() >= MaxLife) {
        nextLifeTime.reset();
    } else if (nextLifeTime) {
        CatchUp();
    } else {
        // The store has just dropped below the maximum, so a whole cooldown starts now.
        nextLifeTime = TrueTime::Now() + cooldownTime;
        UpdateNotification();
    }
    nextCall = CallAt(nextLifeTime);
    // A full store ticks every second and would otherwise save each time.
    if (nextLifeTime) user_.Save();
}

void LifeSystemTask::TickUnlimited() {
    if (unlimitedLivesEnd <= TrueTime::Now()) unlimitedLivesEnd.reset();
    nextCall = CallAt(unlimitedLivesEnd);
    if (unlimitedLivesEnd) UpdateNotification();
    user_.Save();
}

void LifeSystemTask::CatchUp() {
    int lives = LifeCurrent();
    // Moving on from the old time keeps the progress towards the next life. With 50 lives, a next
    // life at 10:00 and the clock at 10:07, the steps are 10:03, 10:06 and 10:09, giving 53 lives.
    for (; *nextLifeTime < TrueTime::Now() && lives < MaxLife; ++lives) *nextLifeTime += cooldownTime;
    SetLifeCurrent(lives);
    if (lives >= MaxLife) nextLifeTime.reset();
    UpdateNotification();
    TellItemChange();
}

void LifeSystemTask::UpdateNotification() const {
    const Reminder full{Platform::I().Config().Text("app/name"), "Your energy are full!. It's time to play!"};
    // IsFull is also true without a next life time, which guards the dereference below.
    if (unlimitedLivesEnd || IsFull()) return full.Cancel();
    // With 97 lives the next one makes 98, so the store is full 100 - 1 - 97 = 2 cooldowns later.
    full.ScheduleAt(*nextLifeTime + cooldownTime * (Ticks{MaxLife} - 1 - LifeCurrent()));
}

bool LifeSystemTask::IsLifeUnderWay() const { return !IsFull() && *nextLifeTime > TrueTime::Now(); }

std::string LifeSystemTask::GetTimer() const {
    if (GetUnlimitedHours() > 0) return DateTimeHelper::FormatSpan(*unlimitedLivesEnd - TrueTime::Now());
    if (!TrueTime::IsKnown() || !nextLifeTime) return "...";
    return DateTimeHelper::FormatSpan(IsLifeUnderWay() ? *nextLifeTime - TrueTime::Now() : cooldownTime);
}

float LifeSystemTask::GetLifeProgression() const {
    if (!TrueTime::IsKnown()) return 0;
    // With one of the three minutes left this is about 0.67.
    return IsLifeUnderWay() ? 1 - static_cast<float>(*nextLifeTime - TrueTime::Now()) / cooldownTime : 1;
}

// Negative between the end of the window and the Tick that clears it, so callers test for more
// than 0.
float LifeSystemTask::GetUnlimitedHours() const {
    if (!TrueTime::IsKnown() || !unlimitedLivesEnd) return 0;
    return static_cast<float>(static_cast<double>(*unlimitedLivesEnd - TrueTime::Now()) / TicksPerHour);
}

void LifeSystemTask::SetUnlimitedLives(int hours, int minutes) {
    const Ticks from = GetUnlimitedHours() > 0 ? *unlimitedLivesEnd : TrueTime::Now();
    unlimitedLivesEnd = from + hours * TicksPerHour + minutes * TicksPerMinute;
    Refuel();
}

void LifeSystemTask::Refuel() {
    // Keeps a count that grants took above the maximum: 130 stays 130.
    SetLifeCurrent(std::max(LifeCurrent(), MaxLife));
    nextLifeTime.reset();
    // Replaces the pending call, which was set for the old dates.
    Tick();
    user_.Save();
    UpdateNotification();
}

}  // namespace gm
