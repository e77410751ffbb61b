#pragma once

#include "core/timers/ScheduledTask.h"

namespace gm {

class CurrentUser;

// The energy that fights cost. It comes back one life at a time up to MaxLife, also while the game is closed.
// Grants may take it above that.
class LifeSystemTask : public ScheduledTask {
public:
    static constexpr int MaxLife = 100;
    // Minutes for one life.
    static constexpr int TimeLife = 3;

    std::optional<Ticks> nextLifeTime;
    // Until then, lives are neither spent nor granted.
    std::optional<Ticks> unlimitedLivesEnd;

    explicit LifeSystemTask(CurrentUser& user) : ScheduledTask("Life"), user_(user) {}

    static int LifeCurrent();
    static void SetLifeCurrent(int lives);
    // A negative amount spends.
    void AddLife(int life);
    bool IsFull() const { return !nextLifeTime || LifeCurrent() >= MaxLife; }
    bool HasLife() const { return GetUnlimitedHours() > 0 || LifeCurrent() > 0; }

    // The time to the next life, or to the end of unlimited lives.
    std::string GetTimer() const;
    // How far the next life has come, from 0 to 1.
    float GetLifeProgression() const;
    float GetUnlimitedHours() const;
    // Opens the window of unlimited lives, or lengthens the running one.
    void SetUnlimitedLives(int hours, int minutes);
    void Refuel();
    // Keeps the reminder at the moment when the energy will be full.
    void UpdateNotification() const;

private:
    static constexpr Ticks cooldownTime = TimeLife * TicksPerMinute;

    std::optional<NextCall> OnStart(Ticks time) override;
    std::vector<StoredDate> StoredDates() override {
        return {{"time", nextLifeTime}, {"unlimited", unlimitedLivesEnd}};
    }
    NextCall CallAt(std::optional<Ticks> time);
    void Tick();
    void TickUnlimited();
    void CatchUp();
    bool IsLifeUnderWay() const;

    CurrentUser& user_;
};

}  // namespace gm
