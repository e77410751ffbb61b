#pragma once

#include "engine/scene/Component.h"

namespace gm {

// The bounds of a battle map, in world units, and where its fighters start.
class MapInfo : public Component {
public:
    float left = 0, right = 0, sky = 0, ground = 0;
    // The fighters' walls stand this far inside the sides, so that a cornered fight is not hidden by the controls.
    float wallInset = 0;
    Ref<Node> p1SpawmPoint, p2SpawmPoint;

    // The record on the node tagged as the map, or null.
    static MapInfo* Find();

    void Describe(Fields& f) override;
};

}  // namespace gm
