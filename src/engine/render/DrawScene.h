#pragma once

namespace gm {

class Node;
class Painter;

// Clears the screen and draws everything: the canvases of negative order, the world as the main camera sees it,
// by sorting layer, order and then tree order, and the other canvases.
// Then loads, a page a frame in frames that load none otherwise, the pictures that the foreseen trees will draw,
// hidden parts included.
void DrawScene(Painter& painter);

// A tree about to be shown, whose animations will bring in what is hidden now: the pictures of all of it load ahead,
// over the next frames, and are not left for the frame that reveals them.
void Foresee(const Node& root);

}  // namespace gm
