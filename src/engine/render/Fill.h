#pragma once

#include "engine/render/Paint.h"
#include "engine/render/Picture.h"

namespace gm {

class Painter;

// Ways to cover an area with a picture, other than stretching it.
struct Fill {
    Painter& painter;
    Picture picture;
    Affine toScreen;
    Paint paint;

    // The size at which a nine-sliced picture's corners keep their shape in an area: 1 unless the area is too small
    // for them, or the picture is a bar with caps at its left and right only.
    float CornerScale(Vec2 areaSize) const;
    // Corners that still do not fit are squeezed.
    void Sliced(const Rect& area, float cornerScale) const;
    // The offset is in tiles, and moves the pattern left and down.
    void Tiled(const Rect& area, Vec2 tileSize, Vec2 offset) const;
    // The wedge swept from an angle, which is a multiple of 45 degrees; a negative sweep is clockwise.
    void Sector(const Rect& area, float startDegrees, float sweepDegrees) const;
    // For a picture that is clear outside the ellipse its area holds, as a glow is: a polygon a little beyond that
    // ellipse, which leaves the clear corners unfilled.
    void Round(const Rect& area) const;
};

}  // namespace gm
