#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "shell/screens/View.h"

// The screen, panels and dialogs that lie over each other.
namespace gm::playtest {

// The topmost of them, or null.
const Component* Top();
// Empty for null.
std::string ClassOf(const Component* layer);
// No switch is under way, and no curtain is up.
bool IsSettled();
// Stands in for the current screen, for one that the screen manager cannot switch to, until the next switch.
void ShowUnlisted(View& view);

}  // namespace gm::playtest
