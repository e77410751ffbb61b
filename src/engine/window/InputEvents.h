#pragma once

union SDL_Event;

namespace gm {

// Tells Input about a finger, the left mouse button or a key. Other events are ignored.
void ForwardToInput(const SDL_Event& event);

}  // namespace gm
