#pragma once

#include "core/player/StoredInt.h"

// The guide that leads a player with a first epic key from the main menu to the epic chest.
namespace gm::EpicKeyGuide {

inline const StoredInt Stage{"epic_key_tutorial"};
inline constexpr int DueInMenu = 1, DueInStore = 2, Done = 33;

}  // namespace gm::EpicKeyGuide
