#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/SkeletonTimeline.h"
#include "engine/render/Paint.h"

namespace gm {

class Painter;

// A skin's picture for each of a rig's parts. A part that the skin lacks is empty, and draws nothing.
std::vector<Picture> FindSkinParts(const SkeletonRig& rig, std::string_view skin);

// A dressed skeleton at one moment of its timeline, ready to be drawn.
class SkeletonFigure {
public:
    SkeletonFigure(const SkeletonRig& rig, const std::vector<Picture>& parts, const SkeletonTimeline& timeline,
                   double time);

    void Draw(Painter& painter, const Affine& toScreen, const Paint& paint) const;
    void DrawSmears(Painter& painter, const Affine& toScreen, float opacity) const;

private:
    void DrawCloth(Painter& painter, const SkeletonRig::Slot& slot, Picture picture, const Affine& toScreen,
                   const Paint& paint) const;
    float Ripple(const SkeletonRig::Cloth& cloth, float distance) const;

    const SkeletonRig& rig_;
    const std::vector<Picture>& parts_;
    const SkeletonTimeline& timeline_;
    double time_;
    SkeletonPose pose_;
    BonePlacements bones_;
};

}  // namespace gm
