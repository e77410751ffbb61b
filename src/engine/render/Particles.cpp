/*
 * Simulates and draws short-lived pictures. Play only marks a fresh start; LateUpdate then settles
 * the origin, runs any prewarming and advances time, moving the old particles before it emits new
 * ones. Particles are stored either in the node's space or in the world's, and EmitterSpace gives
 * the step from the node to that storage for spawning, its inverse for drawing. Chance values are
 * drawn once, at spawning, while size, colour and alpha over life are worked out from the age at
 * each draw.
 */
#include "engine/render/Particles.h"

#include <algorithm>

#include "engine/data/Fields.h"
#include "engine/render/Decoration.h"
#include "engine/render/Painter.h"
#include "engine/scene/Time.h"

namespace gm {
namespace {

// A frame longer than 0.1 s advances the effect by 0.1 s only, and the rest of that time is
// dropped.
constexpr float LongestStep = 0.1f, PrewarmStep = 1.f / 20;
// Only a guess at the room to reserve for particles left by movement, not a limit.
constexpr int RoomForTrail = 96;

float Drawn(Vec2 range) { return Lerp(range.x, range.y, decoration.Value()); }

int AnyIndex(size_t count) { return decoration.Range(0, static_cast<int>(count)); }

// The keys are spread evenly over the particle's life.
template <class T>
T OverLife(const std::vector<T>& keys, float share, T withoutKeys) {
    if (keys.empty()) return withoutKeys;
    // With three keys, a share of 0.75 gives 1.5, halfway between the second and the third. At a
    // share of 1 the next index would pass the end, so it is held at the last key.
    const float at = share * (keys.size() - 1);
    const size_t before = at;
    return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], at - before);
}

}  // namespace

void Particles::Burst::Describe(Fields& f) {
    f("time", time);
    f("count", count);
}

void Particles::Describe(Fields& f) {
    DescribeEmission(f);
    DescribeMotion(f);
    DescribeLook(f);
}

void Particles::DescribeEmission(Fields& f) {
    int burst = 0;
    f("burst", burst);
    f("bursts", bursts_);
    // The short form, a lone count, becomes one more burst at time 0.
    if (burst > 0) bursts_.push_back({0, burst});
    f("rate", rate);
    f("ratePerUnit", ratePerUnit_);
    f("delay", delay_);
    f("duration", duration_);
    f("loop", loop_);
    f("prewarm", prewarm_);
    f("playOnEnable", playOnEnable_);
    f("maxParticles", maxParticles_);
    f("unscaled", unscaled_);
    // A duration of zero means no set end, which leaves a loop nothing to wrap its time by.
    if (loop_ && duration_ <= 0) f.Fail("a loop needs a duration");
}

void Particles::DescribeMotion(Fields& f) {
    f("worldSpace", worldSpace_);
    f("shape", shape_);
    f("radius", radius_);
    f("lifetime", lifetime_);
    f("speed", speed_);
    f("radial", radial_);
    // The default spread is a full circle, which would drown any chosen heading. It is narrowed
    // before "spread" is read, so that a spread given there still counts.
    if (radial_ || f.Has("direction")) spread_ = 0;
    f("direction", direction_);
    f("spread", spread_);
    f("gravity", gravity_);
    f("drag", drag_);
    f("startRotation", startRotation_);
    f("spin", spin_);
}

void Particles::DescribeLook(Fields& f) {
    f("picture", pictures_);
    f("flipbook", flipbook_);
    f("material", material_);
    f("color", color);
    f("colors", colors_);
    f("startSize", startSize_);
    f("aspect", aspect_);
    f("align", align_);
    f("streak", streak_);
    // A streak lengthens the width, so the width has to lie along the velocity.
    align_ |= streak_ > 0;
    f("sizeOverLife", sizeOverLife_);
    f("colorOverLife", colorOverLife_);
    f("alphaOverLife", alphaOverLife_);
}

void Particles::Created() {
    // Each particle holds an index into both lists, and Draw uses it unchecked, so neither list
    // may stay empty.
    if (pictures_.empty()) pictures_.emplace_back();
    if (colors_.empty()) colors_.emplace_back();
    if (!sizeOverLife_.empty()) largestGrowth_ = std::ranges::max(sizeOverLife_);
    const float longestLife = std::max(lifetime_.x, lifetime_.y);
    // Bursts of several rounds can be alive together: a life of 3 s over a duration of 2 s gives
    // ceil(1.5) + 1 = 3 rounds. The sum only sizes the reservation; Spawn enforces the limit.
    const float rounds = loop_ && duration_ > 0 ? std::ceil(longestLife / duration_) + 1 : 1;
    int most = rate * longestLife + 2 + (ratePerUnit_ > 0 ? RoomForTrail : 0);
    for (const Burst& burst : bursts_) most += burst.count * rounds;
    particles_.reserve(std::max(std::min(most, maxParticles_), 0));
}

void Particles::Enabled() {
    if (playOnEnable_) Play();
}

void Particles::Disabled() {
    Stop();
    Clear();
}

void Particles::Play() {
    emitting_ = fresh_ = true;
    // Time below zero is the delay still to run.
    time_ = -delay_;
    owed_ = 0;
}

void Particles::Emit(int count) {
    const Affine space = EmitterSpace();
    for (int i = 0; i < count; ++i) Spawn(space);
}

// Late, because an effect is placed after it has been taken from its pool and enabled.
void Particles::LateUpdate() {
    // Taking the origin here keeps the first step from laying a trail from wherever the emitter
    // was before. Prewarming covers the longest life, any delay included in that time.
    if (std::exchange(fresh_, false)) {
        lastOrigin_ = EmitterSpace().origin;
        if (prewarm_) {
            const int steps = static_cast<int>(std::ceil(std::max(lifetime_.x, lifetime_.y) / PrewarmStep));
            for (int step = 0; step < steps; ++step) Advance(PrewarmStep);
        }
    }
    Advance(std::min(Time::Delta(unscaled_), LongestStep));
}

Affine Particles::EmitterSpace() const { return worldSpace_ ? node->LocalToWorld() : Affine{}; }

void Particles::Advance(float seconds) {
    // With no time passed, lastOrigin_ stays too, so movement made meanwhile counts in the next
    // step.
    if (seconds <= 0) return;
    Move(seconds);
    if (emitting_) EmitDue(seconds);
}

void Particles::Move(float seconds) {
    // Exponential drag slows by the same factor however the time is cut into steps.
    const float kept = std::exp(-drag_ * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + gravity_ * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // What remains has an age below its lifetime, so the share of life used in drawing stays under
    // 1.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void Particles::EmitDue(float seconds) {
    Affine space = EmitterSpace();
    const Vec2 to = space.origin, from = std::exchange(lastOrigin_, to);
    const float before = std::exchange(time_, time_ + seconds);
    // The origin has already been moved on, so travel during the delay leaves no trail. In the
    // step that ends the delay, only the time past zero counts towards rate.
    if (time_ <= 0) return;
    Emit(BurstsBetween(before, time_));

    // Spread along the way that the emitter came, so that a fast one leaves an even trail.
    owed_ += rate * std::min(seconds, time_) + ratePerUnit_ * glm::distance(from, to);
    // A rate of 25 over 0.1 s owes 2.5: two are spawned and 0.5 is carried, so the next such step
    // spawns three. Whole particles above the limit are forgotten, not carried.
    const int count = std::min(owed_, float(maxParticles_));
    owed_ = glm::fract(owed_);
    for (int i = 1; i <= count; ++i) {
        space.origin = Lerp(from, to, float(i) / count);
        Spawn(space);
    }

    // Without a duration, emission ends once there is no rate and no burst to come, which lets
    // IsPlaying turn false. Raising rate after that has no effect until Play.
    if (duration_ <= 0) {
        emitting_ = rate > 0 || ratePerUnit_ > 0 || BurstsBetween(time_, INFINITY) > 0;
    } else if (time_ >= duration_) {
        emitting_ = loop_;
        time_ = std::fmod(time_, duration_);
        // The next step starts from the wrapped time, so bursts between 0 and there must go now:
        // with a duration of 1, a time of 1.05 wraps to 0.05.
        if (loop_) Emit(BurstsBetween(0, time_));
    }
}

int Particles::BurstsBetween(float from, float to) const {
    int count = 0;
    // The start counts and the end does not, so a burst on the border of two steps fires once, in
    // the later one.
    for (const Burst& burst : bursts_) count += burst.time >= from && burst.time < to ? burst.count : 0;
    return count;
}

void Particles::Spawn(const Affine& space) {
    if (Count() >= maxParticles_) return;
    const Vec2 point = PointInShape();
    // The spread is centred on the heading: 90 reaches 45 degrees to either side.
    const float heading = (radial_ ? AngleOf(point) : 0) + direction_ + spread_ * (decoration.Value() - 0.5f);
    // The emitter's turn and scale are baked in here, and later changes to it do not reach
    // particles kept in the world. An aligned particle skips the emitter's angle because its
    // velocity already carries it. The floor on lifetime keeps the share of life from dividing by
    // zero.
    particles_.push_back({.position = space * point,
                          .velocity = space.Turn(Direction(heading) * Drawn(speed_)),
                          .age = 0,
                          .lifetime = std::max(Drawn(lifetime_), 1e-3f),
                          .size = Drawn(startSize_) * glm::length(space.y),
                          .rotation = Drawn(startRotation_) + (align_ ? 0 : AngleOf(space.x)),
                          .spin = Drawn(spin_),
                          .picture = AnyIndex(pictures_.size()),
                          .color = AnyIndex(colors_.size())});
}

Vec2 Particles::PointInShape() const {
    const Vec2 chance{decoration.Value(), decoration.Value()};
    switch (shape_) {
        // The root evens out the density: a chance of 0.25 lands at half the radius, which
        // encloses a quarter of the area.
        case Shape::Circle: return Direction(360 * chance.x) * radius_ * std::sqrt(chance.y);
        case Shape::Ring: return Direction(360 * chance.x) * radius_;
        case Shape::Box: return node->LocalRect().min + node->RectSize() * chance;
        default: return {0, 0};
    }
}

void Particles::Draw(Painter& painter, const Affine& toScreen, float opacity) {
    if (particles_.empty()) return;
    // Undoes the emitter's transform for particles kept in the world, as toScreen starts from the
    // node's space.
    const Affine space = toScreen * EmitterSpace().Inverse();
    const float usualPixels = Lerp(startSize_.x, startSize_.y, 0.5f) * largestGrowth_ * glm::length(toScreen.y);
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        // A flipbook of 4 pictures at 0.6 of life shows index 2. The remainder keeps the index in
        // range should rounding reach the count.
        const Picture picture =
            pictures_[flipbook_ ? size_t(life * pictures_.size()) % pictures_.size() : particle.picture];
        Color tint = color * colors_[particle.color] * OverLife(colorOverLife_, life, Color{});
        tint.a *= opacity * OverLife(alphaOverLife_, life, 1.f);
        const Rect unitSquare{-picture.Pivot(), 1.f - picture.Pivot()};
        painter.Draw(picture, space * PlacementOf(particle, picture), unitSquare,
                     {tint, material_, picture ? usualPixels / picture.Size().x : 0});
    }
}

// Each picture once, at the size that sets its detail as the particles draw it.
void Particles::Foresee(Painter& painter, const Affine& toScreen) {
    // Keep this the same as in Draw, or another size would be foreseen than the one drawn.
    const float usualPixels = Lerp(startSize_.x, startSize_.y, 0.5f) * largestGrowth_ * glm::length(toScreen.y);
    for (const Picture picture : pictures_) {
        const Rect unitSquare{-picture.Pivot(), 1.f - picture.Pivot()};
        painter.Draw(picture, toScreen, unitSquare, {{1, 1, 1, 1}, material_, usualPixels / picture.Size().x});
    }
}

Affine Particles::PlacementOf(const Particle& particle, Picture picture) const {
    const float width = particle.size * OverLife(sizeOverLife_, particle.age / particle.lifetime, 1.f);
    // Height follows the picture's proportions: a size of 8 with a 20 by 10 picture and an aspect
    // of 1 gives 8 by 4.
    const float height = width * aspect_ * (picture ? picture.Size().y / picture.Size().x : 1);
    const float heading = align_ ? AngleOf(particle.velocity) : 0;
    return Affine::Of(particle.position, particle.rotation + heading,
                      {width + streak_ * glm::length(particle.velocity), height});
}

GM_COMPONENT(Particles);

}  // namespace gm
