/*
 * Ages a list of bolts and draws each as jagged bands of light. Add gives a bolt its lifetime and
 * seed, whether Fire or the continuous striking in Update asked for it; Update ages the bolts and
 * drops those whose time is up, and Draw skips any still waiting. No points are kept, so DrawBolt
 * rebuilds the trunk and its forks with Jag at each drawing and hands them to DrawBand layer by
 * layer.
 */
#include "engine/render/LightningBolt.h"

#include <algorithm>
#include <array>
#include <climits>

#include "engine/data/Fields.h"
#include "engine/render/Decoration.h"
#include "engine/render/Painter.h"
#include "engine/scene/Time.h"

namespace gm {
namespace {

// MaxPoints sizes the arrays in DrawBolt: six halvings give 64 pieces and so 65 points. The clamp
// in Describe keeps generations_ from overrunning them.
constexpr int MaxGenerations = 6, MaxPoints = (1 << MaxGenerations) + 1, UsualBolts = 8;
constexpr float CoreWidth = 0.4f, EndWidth = 0.35f, ForkWidth = 0.55f, GlowOpacity = 0.4f;

// Halves of a band's width: one that is solid, and one beyond it that fades to nothing.
struct Profile {
    float solid, fading;
};

// One unit across the band at a point, lengthened at a bend so that the corner stays sharp.
Vec2 Across(std::span<const Vec2> points, size_t i) {
    const Vec2 in = Normalized(points[i] - points[i - (i > 0)]);
    const Vec2 out = Normalized(points[i + (i + 1 < points.size())] - points[i]);
    const Vec2 along = Normalized(in + out);
    // Dividing by the cosine of half the bend widens the corner: a right angle gives about 1.41.
    // The floor of 0.5 stops a hairpin at twice the width.
    return Vec2(-along.y, along.x) / std::max({glm::dot(along, in), glm::dot(along, out), 0.5f});
}

// A fork tapers to a point; a whole bolt only narrows at its two ends.
void DrawBand(Painter& painter, const Affine& toScreen, std::span<const Vec2> points, bool fork, Profile profile,
              const Paint& paint) {
    constexpr Color Clear{1, 1, 1, 0};
    // Corners 0 to 3 are the previous point's and 4 to 7 the current one's, making three quads:
    // fading edge, solid middle, fading edge.
    constexpr int Quads[] = {0, 1, 4, 4, 1, 5, 1, 2, 5, 5, 2, 6, 2, 3, 6, 6, 3, 7};
    const Vec2 acrossAll = Across(std::array{points.front(), points.back()}, 0);
    std::array<Vertex, 8> step;
    for (size_t i = 0; i < points.size(); ++i) {
        const float share = float(i) / (points.size() - 1);
        const float fullness = std::sqrt(4 * share * (1 - share));
        // A glow is so wide that it would fold over itself if it followed the bends.
        const bool glow = profile.solid == 0;
        const Vec2 across = glow ? acrossAll : Across(points, i) * (fork ? 1 - share : Lerp(EndWidth, 1.f, fullness));
        const Vec2 at = points[i], solid = across * profile.solid, whole = across * (profile.solid + profile.fading);
        const Color middle{1, 1, 1, glow ? fullness : 1};
        std::shift_left(step.begin(), step.end(), 4);
        step[4] = {at - whole, {}, Clear};
        step[5] = {at - solid, {}, middle};
        step[6] = {at + solid, {}, middle};
        step[7] = {at + whole, {}, Clear};
        if (i > 0) painter.DrawMesh({}, toScreen, step, Quads, paint);
    }
}

}  // namespace

LightningBolt::LightningBolt() {
    color = Color::Hex(0x6fd8ff);
    bolts_.reserve(UsualBolts);
}

void LightningBolt::Describe(Fields& f) {
    Stroke::Describe(f);
    f("coreColor", coreColor_);
    f("glow", glow_);
    f("chaos", chaos_);
    f("generations", generations_);
    f("forks", forks_);
    f("interval", interval_);
    f("duration", duration_);
    f("continuous", continuous_);
    f("unscaled", unscaled_);
    generations_ = std::clamp(generations_, 1, MaxGenerations);
}

// The delay is kept as a negative age, which Draw skips until it reaches zero. The time returned
// leaves the delay out, so a caller that chains bolts adds it to its own wait.
float LightningBolt::Fire(Vec2 worldFrom, Vec2 worldTo, float delay) {
    Bolt& bolt = Add();
    bolt.from = Local(worldFrom);
    bolt.to = Local(worldTo);
    bolt.age = -delay;
    return bolt.duration;
}

void LightningBolt::Update() {
    const float seconds = Time::Delta(unscaled_);
    for (Bolt& bolt : bolts_) bolt.age += seconds;
    std::erase_if(bolts_, [](const Bolt& bolt) { return bolt.age >= bolt.duration; });
    untilNext_ -= seconds;
    // With time stopped nothing ages away, so nothing may be added either. The wait is set afresh
    // and not carried over: a long frame brings one bolt, not several.
    if (!continuous_ || untilNext_ > 0 || seconds <= 0) return;
    Add().followsEnds = true;
    untilNext_ = decoration.Range(interval_.x, interval_.y);
}

void LightningBolt::Disabled() {
    bolts_.clear();
    untilNext_ = 0;
}

LightningBolt::Bolt& LightningBolt::Add() {
    return bolts_.emplace_back(
        Bolt{.duration = decoration.Range(duration_.x, duration_.y), .seed = decoration.Range(0, INT_MAX)});
}

// Fills in the points between the first and the last, pushing each middle aside from its two neighbours.
void LightningBolt::Jag(std::span<Vec2> points, RandomStream& random) const {
    // Must be a power of two, or the halving would skip points. With 16, it sets point 8, then 4
    // and 12, then 2, 6, 10 and 14, then the odd ones, each between two that are already set.
    const size_t last = points.size() - 1;
    float side = random.Value() < 0.5f ? -1 : 1;
    for (size_t half = last / 2; half > 0; half /= 2) {
        // The long bends stay gentle, so that the bolt keeps near the line along which it strikes.
        const float strength = chaos_ * Lerp(2.6f, 0.1f, std::sqrt(2.f * half / last));
        for (size_t i = half; i < last; i += 2 * half, side = -side) {
            const Vec2 span = points[i + half] - points[i - half];
            points[i] = points[i - half] + span * random.Range(0.35f, 0.65f) +
                        Vec2(-span.y, span.x) * side * strength * random.Range(0.2f, 1.f);
        }
    }
}

void LightningBolt::Draw(Painter& painter, const Affine& toScreen, float opacity) {
    for (const Bolt& bolt : bolts_)
        if (bolt.age >= 0) DrawBolt(painter, toScreen, bolt, opacity * color.a);
}

void LightningBolt::DrawBolt(Painter& painter, const Affine& toScreen, const Bolt& bolt, float opacity) const {
    const Vec2 from = bolt.followsEnds ? From() : bolt.from, to = bolt.followsEnds ? To() : bolt.to;
    // The width falls slowly and then fast: halfway through its life a bolt keeps three quarters
    // of it. One screen pixel, in local units, serves as the soft edge.
    const float life = bolt.age / bolt.duration, half = width / 2 * (1 - life * life),
                pixel = 1 / glm::length(toScreen.y);
    const std::pair<Profile, Paint> layers[] = {
        {{0, half * 2 * glow_}, {color.WithAlpha(opacity * GlowOpacity), Material::Additive}},
        {{half, pixel}, {color.WithAlpha(opacity), material}},
        {{half * CoreWidth, pixel}, {coreColor_.WithAlpha(opacity), material}}};
    for (const auto& [profile, paint] : layers) {
        // Each layer starts from the same seed and takes the same numbers in the same order, so
        // all three trace one shape. A random call that depended on the layer would split them
        // apart.
        RandomStream random(bolt.seed);
        std::array<Vec2, MaxPoints> trunkRoom, forkRoom;
        const std::span trunk(trunkRoom.data(), (1 << generations_) + 1),
            fork(forkRoom.data(), (1 << std::max(generations_ - 2, 1)) + 1);
        trunk.front() = from;
        trunk.back() = to;
        Jag(trunk, random);
        DrawBand(painter, toScreen, trunk, false, profile, paint);
        for (int i = 0; i < forks_; ++i) {
            const float turn = random.Range(20.f, 45.f) * (i % 2 ? -1 : 1), reach = random.Range(0.15f, 0.3f);
            fork.front() = trunk[random.Range(1, int(trunk.size()) * 3 / 4)];
            fork.back() = fork.front() + Affine::Of({}, turn).Turn(to - from) * reach;
            Jag(fork, random);
            DrawBand(painter, toScreen, fork, true,
                     {profile.solid * ForkWidth, std::max(profile.fading * ForkWidth, pixel)}, paint);
        }
    }
}

GM_COMPONENT(LightningBolt);

}  // namespace gm
