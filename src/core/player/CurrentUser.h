#pragma once

#include <memory>

#include "core/timers/CountdownTimer.h"
#include "core/timers/LifeSystemTask.h"

namespace gm {

// The player's profile: the eleven timers and the energy task, which save it whenever they change.
class CurrentUser {
public:
    std::string name, userID, hardwareID;
    std::optional<Ticks> lastSave;

    CountdownTimer onlineRewardSchedule{*this, Timers::OnlineRewardSchedule};
    CountdownTimer _freeCoinSchedule{*this, Timers::FreeCoinSchedule};
    CountdownTimer _freeCoinVideoSchedule{*this, Timers::FreeCoinVideoSchedule};
    CountdownTimer _freeGemSchedule{*this, Timers::FreeGemSchedule};
    CountdownTimer _freeGemVideoSchedule{*this, Timers::FreeGemVideoSchedule};
    CountdownTimer _CommonChestSchedule{*this, Timers::CommonChestSchedule};
    CountdownTimer _EpicChestSchedule{*this, Timers::EpicChestSchedule};
    CountdownTimer _OnedaySchedule{*this, Timers::OnedaySchedule};
    CountdownTimer _FreeSpinVideoSchedule{*this, Timers::FreeSpinVideoSchedule};
    CountdownTimer _X2SuperSaleSchedule{*this, Timers::X2SuperSaleSchedule};
    CountdownTimer _SaleHeroSchedule{*this, Timers::SaleHeroSchedule};
    LifeSystemTask lifeSystem{*this};

    CurrentUser();

    // Null until start-up has read the profile.
    static CurrentUser* main();
    // Makes the profile the current one, and schedules its tasks.
    static void SetMain(std::unique_ptr<CurrentUser> user);

    void Initialize();
    void Save();
    bool CompareTo(const CurrentUser& other) const { return userID == other.userID && hardwareID == other.hardwareID; }

    // The stored XML text. Reading gives null for a text that is not a whole profile, and schedules a sound one.
    std::string Serialize();
    static std::unique_ptr<CurrentUser> Deserialize(const std::string& text);
    // The JSON form. Reading logs what is wrong and gives null; it schedules nothing.
    std::string SerializeJSON();
    static std::unique_ptr<CurrentUser> DeserializeJSON(std::string_view text);

private:
    std::vector<ScheduledTask*> Tasks();
};

}  // namespace gm
