#pragma once

#include <string_view>

#include "engine/base/Math.h"

namespace gm {

// The names of the battle's on-screen controls.
namespace BattleControl {
inline constexpr std::string_view Horizontal = "Horizontal", Vertical = "Vertical";
inline constexpr std::string_view Attack = "ATK", Ki = "KI", Zobri = "ZOBRI", Ultra = "ULTRA", Teleport = "TELEPORT";
inline constexpr std::string_view Block = "BLOCK", Charge = "CHARGE", ScreenTab = "SCREEN_TAB";
}  // namespace BattleControl

// What the player asks of the hero in this frame, once locks, cooldowns and the tutorial have had their say.
class InputManager {
public:
    // A unit vector, or zero.
    float moveX = 0, moveY = 0;
    // These went down in this frame...
    bool attack = false, ki = false, zobri = false, ultra = false, teleport = false, blockPress = false;
    bool screenTab = false;
    // ...and these are held.
    bool charge = false, blockHold = false;
    bool unlockUltra = false;

    // One pulse, if the player has vibration switched on.
    static void Vibrate();

    // Outside the fight and the tutorial nothing is read: what is held keeps its value, and nothing counts as pressed.
    void UpdateInput();
    Vec2 Move() const { return {moveX, moveY}; }
    bool IsMoving() const { return moveX != 0 || moveY != 0; }

private:
    void ReadPad();
    void ReadButtons();
    void ReadInTutorial();
    void ReadInFight();
    void ForgetPresses();
    void RefuseLocked();
};

}  // namespace gm
