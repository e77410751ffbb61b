#pragma once

namespace gm {

class PlayerControl;

// Gives the hero its states, in which the controls decide what comes next.
void MakePlayerStates(PlayerControl& player);

}  // namespace gm
