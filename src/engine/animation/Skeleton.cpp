/*
 * Shows a rigged figure that wears a skin and plays animations, with flashes and afterimages on
 * top of the plain drawing. A rig must be set before a skin or an animation, since both are looked
 * up in it. Animate advances the timeline and passes its signals to handlers, while Draw poses the
 * figure from the timeline at its current time. Afterimages are stored as a place and a time only,
 * and are posed again whenever they are drawn.
 */
#include "engine/animation/Skeleton.h"

#include <algorithm>

#include "engine/animation/SkeletonFigure.h"
#include "engine/base/Log.h"
#include "engine/data/Fields.h"
#include "engine/scene/Time.h"

namespace gm {
namespace {

constexpr double AfterimageInterval = 0.04;
// Left at least 0.04 apart and seen for less than 0.19, at most five afterimages show at once
// while the timeline runs on.
constexpr float AfterimageLife = 0.19f, AfterimageOpacity = 0.36f;

}  // namespace

void Skeleton::Describe(Fields& f) {
    std::string rig, skin, animation;
    bool loop = true;
    f("rig", rig);
    f("skin", skin);
    f("animation", animation);
    f("loop", loop);
    f("speed", speed);
    f("unscaled", unscaled);
    f("color", color);
    f("material", material);
    f("afterimageColor", afterimageColor);

    if (!SkeletonRig::Load(rig)) return f.Fail(fmt::format("no rig \"{}\"", rig));
    // This comes before the skin and the animation, because it clears both.
    SetRig(rig);
    // Wear is called directly, so that a missing skin fails the template instead of only being
    // logged.
    if (!skin.empty() && !Wear(skin)) f.Fail(fmt::format("no skin \"{}\"", skin));
    if (animation.empty()) return;
    if (!HasAnimation(animation)) return f.Fail(fmt::format("no animation \"{}\"", animation));
    Play(animation, loop);
}

void Skeleton::SetRig(std::string_view folder) {
    const SkeletonRig* rig = SkeletonRig::Load(folder);
    if (!rig) return Log::Error("{}: no rig \"{}\"", node->name, folder);
    rig_ = rig;
    // Parts and poses belong to the old rig. Clearing the name as well lets SetSkin wear a skin of
    // the same name again, and until some skin is worn nothing is drawn.
    skin_.clear();
    parts_.clear();
    timeline_.Clear();
}

void Skeleton::SetSkin(std::string_view skin) {
    if (skin != skin_ && !Wear(skin)) Log::Error("{}: no skin \"{}\"", node->name, skin);
}

bool Skeleton::Wear(std::string_view skin) {
    if (!rig_) return false;
    std::vector<Picture> parts = FindSkinParts(*rig_, skin);
    // A skin counts as missing only when none of its parts has a picture. The old skin is replaced
    // after this test, so a failed change leaves it on.
    if (std::ranges::none_of(parts, &Picture::operator bool)) return false;
    skin_ = skin;
    parts_ = std::move(parts);
    return true;
}

const SkeletonAnimation* Skeleton::Require(std::string_view animation) const {
    const SkeletonAnimation* found = rig_ ? rig_->FindAnimation(animation) : nullptr;
    if (!found) Log::Error("{}: no animation \"{}\"", node->name, animation);
    return found;
}

void Skeleton::Play(std::string_view animation, bool loop) {
    const SkeletonAnimation* found = Require(animation);
    if (!found) return;
    timeline_.Play(*found, loop);
    // Raised at once from here, while starts that the timeline signals reach handlers through
    // Announce.
    started(found->name);
}

void Skeleton::Queue(std::string_view animation, bool loop) {
    if (const SkeletonAnimation* found = Require(animation)) timeline_.Queue(*found, loop);
}

std::string_view Skeleton::CurrentAnimation() const {
    const SkeletonAnimation* animation = timeline_.Current().animation;
    return animation ? animation->name : std::string_view();
}

float Skeleton::Duration(std::string_view animation) const {
    const SkeletonAnimation* found = Require(animation);
    return found ? found->length : 0;
}

Vec2 Skeleton::BoneWorldPosition(std::string_view bone) const {
    const std::optional<int> index = rig_ ? rig_->FindBone(bone) : std::nullopt;
    // Poses the whole rig on each call, so the answer is current even before a draw. An unknown
    // bone falls back to the node's own position.
    if (index) return node->LocalToWorld() * rig_->Place(timeline_.PoseAt(*rig_, timeline_.Now()))[*index].origin;
    Log::Error("{}: no bone \"{}\"", node->name, bone);
    return node->WorldPosition();
}

void Skeleton::Flash(Color flash, float seconds) {
    flash_ = flash;
    flashSeconds_ = flashLeft_ = seconds;
}

void Skeleton::Animate() {
    // Flashes fade in unscaled time and before the early return, so they run out even when the
    // animation stands still.
    flashLeft_ = std::max(flashLeft_ - Time::UnscaledDelta(), 0.f);
    const float step = Time::Delta(unscaled) * speed;
    // With a speed of zero or less the pose is frozen and no signals are taken.
    if (step <= 0) return;
    timeline_.Advance(step);
    if (leavesAfterimages_) LeaveAfterimage();
    // A handler may switch the skeleton off or destroy it.
    while (IsLive()) {
        const std::optional<SkeletonTimeline::Signal> signal = timeline_.NextSignal();
        if (!signal) break;
        Announce(*signal);
    }
}

void Skeleton::Announce(const SkeletonTimeline::Signal& signal) {
    using Kind = SkeletonTimeline::Signal::Kind;
    switch (signal.kind) {
        case Kind::Started: return started(signal.animation->name);
        case Kind::Event: return eventRaised(signal.animation->name, signal.event);
        case Kind::Completed: return completed(signal.animation->name);
    }
}

void Skeleton::LeaveAfterimage() {
    // The newest afterimage is at the back, and the shift below drops the oldest from the front.
    if (timeline_.Now() - afterimages_.back().time < AfterimageInterval) return;
    std::shift_left(afterimages_.begin(), afterimages_.end(), 1);
    afterimages_.back() = {node->LocalToWorld(), timeline_.Now()};
}

void Skeleton::Draw(Painter& painter, const Affine& toScreen, float opacity) {
    // Only Wear fills the parts, and it needs a rig, so the rig can be dereferenced from here on.
    if (parts_.empty()) return;
    opacity *= color.a;
    DrawAfterimages(painter, toScreen, opacity);
    const SkeletonFigure figure(*rig_, parts_, timeline_, timeline_.Now());
    figure.DrawSmears(painter, toScreen, opacity);
    figure.Draw(painter, toScreen, {color.WithAlpha(opacity), material});
    if (flashLeft_ > 0) {
        // A flash with alpha 0.8 and 0.1 of its 0.4 seconds left has a strength of 0.2. Time left
        // above 0 also means that the divisor is above 0.
        const float strength = flash_.a * flashLeft_ / flashSeconds_;
        figure.Draw(painter, toScreen, {flash_.WithAlpha(strength * opacity), Material::Silhouette});
    } else if (flashes) {
        // Unseen, it only keeps the pages that a flash would draw.
        figure.Draw(painter, toScreen, {Color{}.WithAlpha(0), Material::Silhouette});
    }
}

void Skeleton::DrawAfterimages(Painter& painter, const Affine& toScreen, float opacity) const {
    for (const auto& [toWorld, time] : afterimages_) {
        const float left = 1 - static_cast<float>(timeline_.Now() - time) / AfterimageLife;
        // Besides those that have faded out, this skips an image left at this very moment, or one
        // stamped later than the timeline's current time.
        if (left <= 0 || left >= 1) continue;
        const Color faded = afterimageColor.WithAlpha(afterimageColor.a * AfterimageOpacity * left * opacity);
        // The product takes the old pose to the world, back into the node's present space and then
        // to the screen, so an afterimage stays where it was left while the node moves on.
        SkeletonFigure(*rig_, parts_, timeline_, time)
            .Draw(painter, toScreen * node->LocalToWorld().Inverse() * toWorld, {faded, Material::Silhouette});
    }
}

GM_COMPONENT(Skeleton);

}  // namespace gm
