#pragma once

#include "engine/scene/Component.h"

namespace gm {

class Painter;

// A component with a look. It draws in its node's own space, and so serves alike in the world and under a canvas.
class Drawable : public Component {
public:
    // toScreen takes the node's space to pixels; opacity is that of the node and its ancestors together.
    virtual void Draw(Painter& painter, const Affine& toScreen, float opacity) = 0;
    // Draws as it would once shown, while the painter only foresees: this loads the pictures it will need.
    virtual void Foresee(Painter&, const Affine&) {}
};

}  // namespace gm
