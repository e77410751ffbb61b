#include "engine/animation/SkeletonPose.h"

#include "engine/base/Math.h"

namespace gm {
namespace {

constexpr float BonePose::*SmoothFields[] = {&BonePose::angle,  &BonePose::x,      &BonePose::y,     &BonePose::size,
                                             &BonePose::scaleX, &BonePose::scaleY, &BonePose::alpha, &BonePose::wind};

}  // namespace

void Blend(SkeletonPose& pose, const SkeletonPose& target, float share) {
    for (int i = 0; i < MaxBones; ++i) {
        for (auto field : SmoothFields) pose[i].*field = Lerp(pose[i].*field, target[i].*field, share);
        if (share < 0.5f) continue;
        pose[i].flip = target[i].flip;
        pose[i].part = target[i].part;
    }
}

void PoseSway::AddTo(SkeletonPose& pose, double time) const {
    if (time < from) return;
    // One that sets in late grows over its first half period, so that the pose does not jump.
    const float strength = from > 0 ? Clamp01(static_cast<float>(time - from) * 2 / period) : 1;
    const float wave = Oscillate((time - from) / period - phase) * strength;
    for (const auto& [channel, amount] : swings) {
        // A flipped bone swings the other way, so that a spread pair of wings beats together.
        const bool mirrored = channel.field == &BonePose::angle && pose[channel.bone].flip != 0;
        channel.In(pose) += (mirrored ? -amount : amount) * wave;
    }
}

float Oscillate(double turns) { return std::sin(static_cast<float>(turns - std::floor(turns)) * 2 * Pi); }

}  // namespace gm
