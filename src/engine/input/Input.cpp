/*
 * Queues what is reported between frames and hands it out frame by frame. The Push methods add to
 * the waiting lists; BeginFrame moves as much as fits into the frame's events and then updates the
 * held keys from them. An event that clashes with one already taken waits for a later frame, along
 * with all that came after it in its list.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/Screen.h"

namespace gm {
namespace {

using Kind = PointerEvent::Kind;

struct KeyEvent {
    std::string key;
    bool down;
};

std::vector<PointerEvent> waitingPointers, pointerEvents;
std::vector<int> heldPointers;
std::vector<KeyEvent> waitingKeys, keyEvents;
std::vector<std::string> heldKeys;
bool keyboardInUse = false;

// Moves waiting events into the frame, up to the first that must not share it with an earlier one.
template <class Event, class Clash>
void TakeFrame(std::vector<Event>& waiting, std::vector<Event>& frame, Clash clash) {
    frame.clear();
    for (const Event& event : waiting) {
        if (std::ranges::any_of(frame, [&](const Event& earlier) { return clash(earlier, event); })) break;
        frame.push_back(event);
    }
    waiting.erase(waiting.begin(), waiting.begin() + std::ssize(frame));
}

}  // namespace

void Input::PushPointer(Kind kind, int pointer, Vec2 pixels) {
    // Erasing first keeps a pointer from being listed twice if it goes down again without a
    // release.
    if (kind != Kind::Move) std::erase(heldPointers, pointer);
    if (kind == Kind::Down) heldPointers.push_back(pointer);
    waitingPointers.push_back({kind, pointer, Screen::CanvasToPixels().Inverse() * pixels});
}

void Input::PushKey(std::string_view key, bool down) { waitingKeys.push_back({std::string(key), down}); }

// Each Cancel pushed here also takes its pointer off heldPointers, which is what ends the loop.
// Keys are dropped at once with no release event, and the waiting ones too, or a queued press
// would become held afterwards.
void Input::ReleaseAll() {
    while (!heldPointers.empty()) PushPointer(Kind::Cancel, heldPointers.back(), {});
    waitingKeys.clear();
    heldKeys.clear();
}

void Input::BeginFrame() {
    // Down, Move and Up of one finger give Down and Move now and Up in the next frame.
    TakeFrame(waitingPointers, pointerEvents, [](const PointerEvent& a, const PointerEvent& b) {
        return a.pointer == b.pointer && a.kind != Kind::Move && b.kind != Kind::Move;
    });
    TakeFrame(waitingKeys, keyEvents, [](const KeyEvent& a, const KeyEvent& b) { return a.key == b.key; });
    // Pointers come before keys, so if both go down in one frame, a key other than BackKey wins.
    if (AnyPointerWentDown()) keyboardInUse = false;
    for (const auto& [key, down] : keyEvents) {
        std::erase(heldKeys, key);
        if (down) heldKeys.push_back(key);
        if (down && key != BackKey) keyboardInUse = true;
    }
}

std::span<const PointerEvent> Input::PointerEvents() { return pointerEvents; }

bool Input::AnyPointerWentDown() { return std::ranges::count(pointerEvents, Kind::Down, &PointerEvent::kind) > 0; }

bool Input::IsKeyHeld(std::string_view key) { return std::ranges::count(heldKeys, key) > 0; }

bool Input::KeyWentDown(std::string_view key) {
    return std::ranges::any_of(keyEvents, [&](const KeyEvent& event) { return event.down && event.key == key; });
}

// Removes the press from the frame's events only, so IsKeyHeld still sees the key.
bool Input::TakeKeyPress(std::string_view key) {
    return std::erase_if(keyEvents, [&](const KeyEvent& event) { return event.down && event.key == key; }) > 0;
}

bool Input::IsKeyboardInUse() { return keyboardInUse; }

}  // namespace gm
