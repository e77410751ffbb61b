#pragma once

#include "engine/services/Ticks.h"

namespace gm {

// A local notification that calls the player back.
struct Reminder {
    std::string title, text;
    // The same text always gives the same id, so that a new reminder replaces the pending one.
    int id = IdOf(text);

    static int IdOf(std::string_view text);

    void ScheduleAt(Ticks time) const;
    void Cancel() const;
};

}  // namespace gm
