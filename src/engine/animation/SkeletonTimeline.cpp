#include "engine/animation/SkeletonTimeline.h"

#include <algorithm>

namespace gm {
namespace {

// Six frames of a sixtieth must reach a key at 0.1, whichever way they round.
constexpr double Tolerance = 1e-5;

}  // namespace

void SkeletonTimeline::Play(const SkeletonAnimation& animation, bool loop) {
    queue_.clear();
    Begin({&animation, loop});
}

void SkeletonTimeline::Queue(const SkeletonAnimation& animation, bool loop) { queue_.push_back({&animation, loop}); }

void SkeletonTimeline::Clear() {
    tracks_.fill({});
    queue_.clear();
    complete_ = true;
}

void SkeletonTimeline::Begin(Track track) {
    // A track that was replaced before any time passed was never seen, and is not worth fading from.
    if (tracks_[0].start < now_) std::shift_right(tracks_.begin(), tracks_.end(), 1);
    track.start = lapOrigin_ = now_;
    tracks_[0] = track;
    nextEvent_ = 0;
    complete_ = false;
}

std::optional<SkeletonTimeline::Signal> SkeletonTimeline::NextSignal() {
    if (complete_) {
        if (queue_.empty()) return std::nullopt;
        Begin(queue_.front());
        queue_.erase(queue_.begin());
        return Signal{Signal::Kind::Started, Current().animation};
    }
    const SkeletonAnimation& animation = *Current().animation;
    const double time = now_ - lapOrigin_ + Tolerance;
    if (nextEvent_ < animation.events.size() && animation.events[nextEvent_].time <= time)
        return Signal{Signal::Kind::Event, &animation, animation.events[nextEvent_++].name};
    if (time < animation.length) return std::nullopt;
    EndLap();
    return Signal{Signal::Kind::Completed, &animation};
}

void SkeletonTimeline::EndLap() {
    complete_ = !Current().loop || !queue_.empty();
    if (complete_) return;
    const SkeletonAnimation& animation = *Current().animation;
    const float from = animation.repeat.value_or(0);
    const double lap = animation.length - from;
    // After a long absence the laps that were missed count as one.
    lapOrigin_ += lap * std::max(1.0, std::floor((now_ - lapOrigin_ - from) / lap));
    nextEvent_ = std::ranges::count_if(animation.events, [from](const auto& event) { return event.time < from; });
}

SkeletonPose SkeletonTimeline::PoseAt(const SkeletonRig& rig, double time) const {
    std::size_t track = 0;
    while (time < tracks_[track].start && track + 1 < tracks_.size() && tracks_[track + 1].animation) ++track;
    SkeletonPose pose = Mix(rig, track, time);
    for (const PoseSway& sway : rig.sways) sway.AddTo(pose, time);
    return pose;
}

SkeletonPose SkeletonTimeline::Mix(const SkeletonRig& rig, std::size_t track, double time) const {
    const auto& [animation, loop, start] = tracks_[track];
    if (!animation) return rig.setup;
    const double elapsed = std::max(time - start, 0.0);
    const SkeletonPose pose = animation->Sample(elapsed, loop);
    if (elapsed >= animation->fade || track + 1 == tracks_.size() || !tracks_[track + 1].animation) return pose;

    SkeletonPose mixed = Mix(rig, track + 1, start);
    // A somersault ends a whole turn from where it began, and must not unwind.
    mixed[0].angle -= 360 * std::round((mixed[0].angle - pose[0].angle) / 360);
    Blend(mixed, pose, Eased(Ease::OutQuad, static_cast<float>(elapsed) / animation->fade));
    return mixed;
}

}  // namespace gm
