#include "core/timers/ScheduledTask.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "core/timers/DateTimeHelper.h"
#include "core/timers/TrueTime.h"
#include "engine/base/Log.h"
#include "engine/data/Parse.h"

namespace gm {
namespace {

bool IsDate(Ticks ticks) { return ticks >= 0 && ticks <= LastDate; }

// The clock stops at the latest date, so a time set past it comes at that date, and reads back as one.
Ticks Stored(Ticks date) { return std::min(date, LastDate); }

// The JSON reader yields whole numbers as integers and the rest as reals, which count down to a whole tick.
std::optional<Ticks> TicksOf(const nlohmann::ordered_json& value) {
    if (value.is_number_integer()) return value.get<Ticks>();
    // Every tick count lies well within the reals that convert without overflow.
    if (value.is_number_float() && std::abs(value.get<double>()) < 9e18) return static_cast<Ticks>(value.get<double>());
    return std::nullopt;
}

}  // namespace

ScheduledTask::~ScheduledTask() { TrueTime::Forget(*this); }

void ScheduledTask::Update(Ticks currentTime) try {
    if (!nextCall) return TrueTime::Unschedule(*this);
    if (nextCall->time > currentTime) return;
    // A copy, because the action may replace the next call.
    const auto action = nextCall->action;
    action();
} catch (const std::exception& error) {
    Log::Error("The timed task {} failed: {}", uniqueID, error.what());
}

void ScheduledTask::SetNextCallIn(std::function<void()> action, float spanSeconds) {
    SetNextCall(std::move(action), TrueTime::Now() + DateTimeHelper::SpanOfSeconds(spanSeconds));
}

void ScheduledTask::Serialize(pugi::xml_node xml) {
    for (const auto& [name, date] : StoredDates())
        if (date) xml.append_attribute(name) = Stored(*date);
}

bool ScheduledTask::Deserialize(pugi::xml_node xml) {
    for (const auto& [name, date] : StoredDates())
        if (!ReadDate(xml, name, date)) return false;
    return !xml.empty();
}

bool ScheduledTask::ReadDate(pugi::xml_node xml, const char* attribute, std::optional<Ticks>& date) {
    date.reset();
    const auto text = xml.attribute(attribute);
    return !text || (Parse(text.value(), date.emplace()) && IsDate(*date));
}

nlohmann::ordered_json ScheduledTask::Serialize() {
    auto json = nlohmann::ordered_json::object();
    for (const auto& [name, date] : StoredDates()) json[name] = date ? nlohmann::ordered_json(Stored(*date)) : nullptr;
    return json;
}

void ScheduledTask::Deserialize(const nlohmann::ordered_json& json) {
    for (const auto& [name, date] : StoredDates()) {
        const auto value = json.value(name, nlohmann::ordered_json());
        date.reset();
        if (value.is_null()) continue;
        const auto ticks = TicksOf(value);
        if (!ticks || !IsDate(*ticks)) throw std::invalid_argument(value.dump() + " is not a date");
        date = ticks;
    }
}

}  // namespace gm
