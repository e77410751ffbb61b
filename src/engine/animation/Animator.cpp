/*
 * Moves a playhead through one clip at a time. Each Animate advances the time, shows the tracks,
 * raises the events passed since the last call, and only then completes the clip. Handlers may
 * call Play or Stop in the middle of this, so the state is checked again after each event.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/data/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"

namespace gm {
namespace {

// Events are raised where from < time <= to, so a start below 0 lets an event at time 0 through.
constexpr float BeforeTheStart = -1;

void Show(Clip& clip, float time) {
    for (Clip::Track& track : clip.tracks) track.Apply(time);
}

}  // namespace

void Animator::Describe(Fields& f) {
    f("clip", clips_);
    f("play", play_);
    f("phase", phase_);
    f("speed", speed);
    f("unscaled", unscaled_);
    if (!play_.empty() && !HasClip(play_)) f.Fail("there is no clip \"" + play_ + '"');
    for (const Clip& clip : clips_)
        if (!clip.next.empty() && !HasClip(clip.next)) f.Fail("there is no clip \"" + clip.next + '"');
}

bool Animator::HasClip(std::string_view name) const { return std::ranges::count(clips_, name, &Clip::name) > 0; }

Clip* Animator::Find(std::string_view name) {
    const auto found = std::ranges::find(clips_, name, &Clip::name);
    if (found != clips_.end()) return &*found;
    Log::Error("\"{}\" has no clip \"{}\"", node->name, name);
    return nullptr;
}

float Animator::Length(std::string_view name) {
    const Clip* clip = Find(name);
    return clip ? clip->length : 0;
}

void Animator::Play(std::string_view name) {
    playing_ = Find(name);
    time_ = 0;
    raisedUpTo_ = BeforeTheStart;
    ++plays_;
    if (playing_) Show(*playing_, 0);
}

void Animator::SkipTo(std::string_view name) {
    Stop();
    if (Clip* clip = Find(name)) Show(*clip, clip->length);
}

void Animator::Enabled() {
    // Settled the first time the component is enabled. Animate reads the optional unchecked, so it
    // relies on this.
    if (!unscaled_) unscaled_ = node->GetInParent<Canvas>() != nullptr;
    if (playing_ || play_.empty()) return;
    Play(play_);
    // Play resets the time, so the phase is set after it. Events before the phase are still raised
    // on the next Animate.
    time_ = phase_;
}

void Animator::Animate() {
    if (!playing_) return;
    Clip& clip = *playing_;
    time_ += Time::Delta(*unscaled_) * speed;
    const bool ended = time_ >= clip.length;
    const float upTo = std::min(time_, clip.length);
    // With a length of 1, a time of 1.2 wraps to 0.2, while events are raised only up to 1; those
    // from 0 to 0.2 follow on the next call. A length of 0 would make fmod return NaN.
    if (ended && clip.loop) time_ = clip.length > 0 ? std::fmod(time_, clip.length) : 0;
    Show(clip, time_);
    // The mark moves before the handlers run, so that a Play inside one can reset it without being
    // overwritten.
    if (!RaiseEvents(std::exchange(raisedUpTo_, upTo), upTo) || !ended) return;
    raisedUpTo_ = BeforeTheStart;
    if (!clip.loop) Finish();
}

// False when a handler has stopped the clip or started one.
bool Animator::RaiseEvents(float from, float to) {
    // The count also reveals a handler that restarts the same clip, which comparing clips would
    // miss.
    const int play = plays_;
    if (!playing_) return false;
    for (const Clip::Event& event : playing_->events) {
        if (event.time <= from || event.time > to) continue;
        event.call();
        if (!event.name.empty()) OnEvent(event.name);
        if (!playing_ || play != plays_) return false;
    }
    return true;
}

void Animator::Finish() {
    // The next clip starts before OnComplete, so a handler that plays another clip has the last
    // word.
    const Clip& clip = *std::exchange(playing_, nullptr);
    if (!clip.next.empty()) Play(clip.next);
    OnComplete(clip.name);
}

GM_COMPONENT(Animator);

}  // namespace gm
