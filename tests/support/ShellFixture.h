#pragma once

#include "support/CoreFixture.h"

namespace gm {

// A booted core with the interface's managers, in the main scene, on the blank screen.
class ShellFixture : public CoreFixture {
protected:
    ShellFixture();

    static void RunFrames(int count = 1);
    // Quits in order, and starts again as far as the blank screen.
    void RestartGame();
    // Ends the game as a kill would, and starts again as far as the blank screen.
    void RestartGameAfterKill();

private:
    static void BootShell();
};

}  // namespace gm
