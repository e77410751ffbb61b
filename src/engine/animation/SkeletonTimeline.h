#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/SkeletonRig.h"

namespace gm {

// What a skeleton plays, has just played and will play next. It keeps times only: a pose is worked out when it is
// asked for, for the present or for a moment ago, which is all that cross-fades, trailing cloth and afterimages need.
class SkeletonTimeline {
public:
    struct Track {
        const SkeletonAnimation* animation = nullptr;  // none is the setup pose
        bool loop = false;
        double start = 0;
    };
    struct Signal {
        enum class Kind { Started, Event, Completed } kind;
        const SkeletonAnimation* animation;
        std::string_view event;
    };

    void Play(const SkeletonAnimation& animation, bool loop);
    // To follow whatever is queued already, or else the end of the current animation or of its present lap.
    void Queue(const SkeletonAnimation& animation, bool loop);
    // Back to the setup pose, with nothing to fade from.
    void Clear();

    void Advance(float seconds) { now_ += seconds; }
    // Hands out, one at a time, what has fallen due. Playing something else in between drops the rest.
    std::optional<Signal> NextSignal();

    double Now() const { return now_; }
    const Track& Current() const { return tracks_[0]; }
    bool IsComplete() const { return complete_; }
    SkeletonPose PoseAt(const SkeletonRig& rig, double time) const;

private:
    void Begin(Track track);
    void EndLap();
    SkeletonPose Mix(const SkeletonRig& rig, std::size_t track, double time) const;

    std::array<Track, 5> tracks_;  // the latest first
    std::vector<Track> queue_;
    double now_ = 0;
    double lapOrigin_ = 0;  // the time that key time 0 stands for in this lap
    std::size_t nextEvent_ = 0;
    bool complete_ = true;
};

}  // namespace gm
