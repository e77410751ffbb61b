#pragma once

#include "engine/render/Picture.h"
#include "engine/render/Stroke.h"

namespace gm {

// A straight band, such as a beam. Its pictures are drawn pointing along +x; the body's height is the line's width.
class Line : public Stroke {
public:
    void Describe(Fields& f) override;
    void Draw(Painter& painter, const Affine& toScreen, float opacity) override;

private:
    void Update() override;

    Picture picture_, startCap_, endCap_;
    float tileLength_ = 0, scrollSpeed_ = 0, capScale_ = 1, pulse_ = 0, pulseRate_ = 12;
    float scrolled_ = 0, pulsePhase_ = 0;
    bool unscaled_ = false;
};

}  // namespace gm
