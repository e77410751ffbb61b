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

// A hidden tree whose parts may show at any moment and are then drawn again and again, such as the effects that a
// pool keeps: the pictures of all of it load ahead, over the next frames, while it stays hidden.
void ReadAhead(const Node& root);

// A tree that may be shown at any moment, such as a popup over a fight: the pictures of all of it load ahead, shown or
// hidden, and stay loaded for as long as it lives, so that the frame in which it opens waits for none of them.
void KeepReady(const Node& root);

}  // namespace gm
