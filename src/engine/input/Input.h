#pragma once

#include <span>
#include <string_view>

#include "engine/base/Math.h"

namespace gm {

struct PointerEvent {
    enum class Kind { Down, Move, Up, Cancel };

    Kind kind;
    int pointer;
    // In canvas units.
    Vec2 position;
};

// Fingers, the mouse and the keys, as they stand in the running frame. A press and its release never fall
// into the same frame, so a press shorter than a frame is not lost.
class Input {
public:
    // Keys go by their printed names: "J", "Space", "Up", "Left Shift".
    static constexpr std::string_view BackKey = "Escape";

    // What the window or the play-test tool reports, for the next frame. Positions are in pixels.
    static void PushPointer(PointerEvent::Kind kind, int pointer, Vec2 pixels);
    static void PushKey(std::string_view key, bool down);
    // Lets go of everything, as when the window loses the focus.
    static void ReleaseAll();
    static void BeginFrame();

    static std::span<const PointerEvent> PointerEvents();
    static bool AnyPointerWentDown();
    static bool IsKeyHeld(std::string_view key);
    static bool KeyWentDown(std::string_view key);
    // The same, but whoever asks later in this frame no longer sees the press.
    static bool TakeKeyPress(std::string_view key);
    static bool BackPressed() { return KeyWentDown(BackKey); }
    // Whether the player last used a key, other than the back key, rather than a pointer.
    static bool IsKeyboardInUse();
};

}  // namespace gm
