#pragma once

#include <array>
#include <vector>

namespace gm {

inline constexpr int MaxBones = 32;

// How one bone departs from its place in the rig.
struct BonePose {
    float angle = 0, x = 0, y = 0;
    float size = 1, scaleX = 1, scaleY = 1;
    // Read from the root bone only: the figure's opacity, and how hard its cloth is blown.
    float alpha = 1, wind = 1;
    // These two switch half way through a blend. A part is an index into the rig's parts; 0 is the slot's own.
    float flip = 0, part = 0;
};

using SkeletonPose = std::array<BonePose, MaxBones>;

// Moves a pose a share of the way to another. The share may overshoot.
void Blend(SkeletonPose& pose, const SkeletonPose& target, float share);

// One number of a pose.
struct PoseChannel {
    int bone = 0;
    float BonePose::*field = nullptr;

    float& In(SkeletonPose& pose) const { return pose[bone].*field; }
};

// A sine wave laid over a pose: breathing, hovering, trembling.
struct PoseSway {
    struct Swing {
        PoseChannel channel;
        float amount = 0;
    };

    float period = 1;
    float phase = 0;  // how far it runs behind, in periods
    float from = 0;   // when it sets in
    std::vector<Swing> swings;

    void AddTo(SkeletonPose& pose, double time) const;
};

// A sine wave that stays exact however long the clock has run.
float Oscillate(double turns);

}  // namespace gm
