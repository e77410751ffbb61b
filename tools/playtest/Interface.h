#pragma once

#include <string>
#include <vector>

#include "engine/scene/World.h"

namespace gm {
class PointerTarget;
}

// The game's interface as a player sees and touches it.
namespace gm::playtest {

// Active, and neither faded out nor shrunk to nothing.
bool IsVisible(const Node& node);

// The visible components of a type, in template order.
template <class T>
std::vector<T*> AllVisible() {
    std::vector<T*> all = World::Root().AllInChildren<T>();
    std::erase_if(all, [](const T* each) { return !each->IsLive() || !IsVisible(*each->node); });
    return all;
}

// The field that the node is bound to, else its name.
const std::string& LabelOf(const Node& node);
// The labels of the node and its ancestors, for a message.
std::string PathOf(const Node& node);
Rect ScreenRect();

// Whatever takes taps: buttons, toggles, controls.
std::vector<PointerTarget*> VisibleButtons();
// Its bound field, its node's name, its handlers, its control.
std::vector<std::string> NamesOf(const PointerTarget& button);
// Why a tap, after scrolling, would not work the button; empty if it would.
std::string ObstacleTo(const PointerTarget& button);

// These take canvas units, and run the frames of the press and of the release.
void TapAt(Vec2 point);
void Drag(Vec2 from, Vec2 to);
// Scrolls the button into view if need be. False, with nothing tapped, when it is out of reach even then.
bool Tap(PointerTarget& button);
void PressKey(std::string_view key);

}  // namespace gm::playtest
