/*
 * Passes local notifications to the platform's service, which finds them again by their id.
 */
#include "core/timers/Reminder.h"

#include "engine/services/DeviceServices.h"
#include "engine/services/Platform.h"

namespace gm {

int Reminder::IdOf(std::string_view text) {
    std::uint32_t hash = 0;
    // Unsigned arithmetic wraps on overflow. "ab" gives 97 * 31 + 98 = 3105.
    for (const unsigned char letter : text) hash = hash * 31 + letter;
    return static_cast<int>(hash);
}

void Reminder::ScheduleAt(Ticks time) const {
    Platform::I().Notifications().Schedule({id, title, text, time, "notify_icon_small", "notify_large_icon"});
}

void Reminder::Cancel() const { Platform::I().Notifications().Cancel(id); }

}  // namespace gm
