#pragma once

namespace gm {
class InGameManager;
}

namespace gm::playtest {

// The battle whose fighters are on stage, or null.
const InGameManager* CurrentBattle();

}  // namespace gm::playtest
