#pragma once

#include "engine/base/Math.h"

namespace gm {

enum class Material {
    Normal,
    Additive,    // adds its light to what is behind it
    Grey,        // drained of colour
    Silhouette,  // the picture's shape in the plain colour, for hit flashes
    Glow,        // a silhouette that adds its light, for afterimages
};

// How a picture is laid down. The colour multiplies the picture's own.
struct Paint {
    Color color{};
    Material material = Material::Normal;
    // Screen pixels to each of the picture's units, for choosing between its full and halved textures. Left at zero,
    // each draw is judged alone; pieces that give the same value stay in one batch.
    float detail = 0;
    // Above 0, the texture is chosen as if drawn at this scale: the parts of one figure then stay in one batch.
    float pixelsPerUnit = 0;
};

// A corner of a mesh. Its uv is a share of the picture, from the bottom left.
struct Vertex {
    Vec2 position{}, uv{};
    Color color{};
};

}  // namespace gm
