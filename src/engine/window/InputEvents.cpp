/*
 * Translates SDL events into pointer and key calls on Input. Mouse and finger events end in the
 * same call, told apart by pointer number and both in pixels, while keys go by name.
 */
#include "engine/window/InputEvents.h"

#include <SDL_events.h>

#include "engine/input/Input.h"
#include "engine/scene/Screen.h"

namespace gm {
namespace {

using Kind = PointerEvent::Kind;

// The mouse has no finger number, so it gets one of its own.
constexpr int MousePointer = -1;

void ForwardMouse(Kind kind, Uint32 device, Vec2 pixels) {
    // SDL repeats the first finger as a mouse.
    if (device != SDL_TOUCH_MOUSEID) Input::PushPointer(kind, MousePointer, pixels);
}

void ForwardButton(Kind kind, const SDL_MouseButtonEvent& event) {
    if (event.button == SDL_BUTTON_LEFT) ForwardMouse(kind, event.which, {event.x, event.y});
}

void ForwardFinger(Kind kind, const SDL_TouchFingerEvent& event) {
    // Only fingers on a screen count. Those on a touchpad steer the mouse cursor, and their places
    // on the pad are not places in the window. SDL gives positions as shares, so 0.5 across a
    // width of 1280 becomes 640.
    if (SDL_GetTouchDeviceType(event.touchId) == SDL_TOUCH_DEVICE_DIRECT)
        Input::PushPointer(kind, static_cast<int>(event.fingerId), Vec2{event.x, event.y} * Screen::Size());
}

// A keyboard without Latin letters goes by where its keys lie.
std::string_view NameOf(const SDL_Keysym& key) {
    if (key.sym == SDLK_AC_BACK) return Input::BackKey;
    // Codes up to Delete are plain characters. Above them lie other alphabets and keys such as the
    // arrows, named by position: a Cyrillic letter on the Q key still gives "Q".
    return key.sym <= SDLK_DELETE ? SDL_GetKeyName(key.sym) : SDL_GetScancodeName(key.scancode);
}

}  // namespace

void ForwardToInput(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: return ForwardButton(Kind::Down, event.button);
        case SDL_MOUSEBUTTONUP: return ForwardButton(Kind::Up, event.button);
        case SDL_MOUSEMOTION: return ForwardMouse(Kind::Move, event.motion.which, {event.motion.x, event.motion.y});
        case SDL_FINGERDOWN: return ForwardFinger(Kind::Down, event.tfinger);
        case SDL_FINGERUP: return ForwardFinger(Kind::Up, event.tfinger);
        case SDL_FINGERMOTION: return ForwardFinger(Kind::Move, event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats are dropped, so a held key goes down once.
            if (!event.key.repeat) Input::PushKey(NameOf(event.key.keysym), event.type == SDL_KEYDOWN);
            return;
        default: return;
    }
}

}  // namespace gm
