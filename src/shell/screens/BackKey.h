#pragma once

namespace gm {

class TutorialView1;

// The one rule for the back key, which each screen and popup asks every frame.
class BackKey {
public:
    // Whether the key went down in this frame and is the caller's to act on. Before that, it advances the caller's
    // guided overlay while that runs, or else hides the top dialog unless that ignores the key; it does nothing
    // behind a curtain or while a purchase waits. One press is never used twice in those ways.
    static bool ReachesScreen(TutorialView1* overlay = nullptr);
};

}  // namespace gm
