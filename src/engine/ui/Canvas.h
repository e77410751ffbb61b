#pragma once

#include "engine/scene/Component.h"

namespace gm {

// The root of a piece of interface, whose subtree is drawn in tree order, in canvas units. Its place among the
// canvases is its node's order; below zero it lies behind the world. A canvas inside another keeps its rectangle
// and only takes its subtree out of the outer one's drawing order.
class Canvas : public Component {
public:
    // The live canvases, back to front.
    static std::span<Canvas* const> All();

private:
    void Created() override { CoverScreen(); }
    void Enabled() override;
    void Reshaped() override { CoverScreen(); }
    void Disabled() override;
    void CoverScreen();
};

}  // namespace gm
