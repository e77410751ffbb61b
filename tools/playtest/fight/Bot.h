#pragma once

#include <array>
#include <string_view>

#include "battle/fighters/states/BasicState.h"
#include "engine/base/Math.h"

namespace gm {
class PlayerControl;
}

namespace gm::playtest {

// What a player's two thumbs are doing.
struct Thumbs {
    Vec2 pad{0, 0};
    // The names of a button that is held down and of one that is tapped again and again, if any.
    std::string_view held, tapped;
};

// A competent player. It sees what is on screen, reacts to the opponent a little late, and works only the controls.
class Bot {
public:
    // Once before every frame.
    void Play();
    static void LetGo() { Apply({}, false); }

private:
    static constexpr int ReactionFrames = 12, FramesPerTap = 8;

    static void Apply(const Thumbs& thumbs, bool isTapDown);
    Thumbs Fight(const PlayerControl& hero);
    Thumbs Answer(const PlayerControl& hero, StateID seen) const;
    Thumbs Press(const PlayerControl& hero) const;

    // The opponent's state in each of the last frames.
    std::array<StateID, ReactionFrames> memory_{};
    int frame_ = 0, lastTap_ = 0;
};

}  // namespace gm::playtest
