#pragma once

namespace gm {

class Painter;

// Clears the screen and draws everything: the canvases of negative order, the world as the main camera sees it,
// by sorting layer, order and then tree order, and the other canvases.
void DrawScene(Painter& painter);

}  // namespace gm
