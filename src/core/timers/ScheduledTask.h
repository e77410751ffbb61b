#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/services/Ticks.h"

namespace pugi {
class xml_node;
}

namespace gm {

// Something that the game clock calls back at a set time, and that the profile stores as a few dates.
class ScheduledTask {
public:
    // A call that is due runs on every frame, until its action sets another or unschedules the task.
    struct NextCall {
        Ticks time = 0;
        std::function<void()> action;
    };

    // The clock holds one task for each id.
    const std::string uniqueID;
    std::optional<NextCall> nextCall;

    explicit ScheduledTask(std::string_view id) : uniqueID(id) {}
    ScheduledTask(const ScheduledTask&) = delete;
    ScheduledTask& operator=(const ScheduledTask&) = delete;
    virtual ~ScheduledTask();

    void Initialize(Ticks dateTime) { nextCall = OnStart(dateTime); }
    void Update(Ticks currentTime);
    void SetNextCall(std::function<void()> action, Ticks time) { nextCall = NextCall{time, std::move(action)}; }
    void SetNextCallIn(std::function<void()> action, float spanSeconds);

    // A date that is not set has no attribute. Reading fails on a missing element, or a date that is not one.
    void Serialize(pugi::xml_node xml);
    bool Deserialize(pugi::xml_node xml);
    static bool ReadDate(pugi::xml_node xml, const char* attribute, std::optional<Ticks>& date);
    // A date that is not set is null. Reading takes integers and reals, and throws on anything else.
    nlohmann::ordered_json Serialize();
    void Deserialize(const nlohmann::ordered_json& json);

protected:
    struct StoredDate {
        const char* name;
        std::optional<Ticks>& date;
    };

    // The first call, or none when the task has nothing to wait for.
    virtual std::optional<NextCall> OnStart(Ticks time) = 0;
    virtual std::vector<StoredDate> StoredDates() { return {}; }
};

}  // namespace gm
