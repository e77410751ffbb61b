#pragma once

#include <string_view>

namespace gm {

// The physics layers of a battle, as templates number them.
namespace BattleLayer {
inline constexpr int Player = 8, Opponent = 9, Skill = 10;
}

namespace BattleTag {
inline constexpr std::string_view Map = "MAP", KiBlast = "KI_BLAST", KiBeam = "KI_BEAM";
}

}  // namespace gm
