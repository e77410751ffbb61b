#pragma once

#include <optional>

#include "playtest/fight/Bot.h"

namespace gm::playtest {

// What the lesson on screen asks for; resting thumbs between two lessons, and nothing once they are over.
std::optional<Thumbs> FollowLesson(const PlayerControl& hero);

}  // namespace gm::playtest
