#include "engine/animation/SkeletonFigure.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/render/Painter.h"

namespace gm {
namespace {

constexpr int ClothStrips = 10;
// Cloth billows in any breeze, and also flutters once the wind is above 1. Waves a second.
constexpr float BillowRate = 0.9f, FlutterRate = 4.2f;
constexpr float FlutterShare = 0.5f;
// The tip stays this share of the way back to where it was.
constexpr float TipDrag = 0.75f;

constexpr auto ClothIndices = [] {
    std::array<int, std::size_t{ClothStrips} * 6> indices{};
    constexpr int Strip[] = {0, 1, 2, 1, 3, 2};
    for (int i = 0; i < ClothStrips * 6; ++i) indices[i] = i / 6 * 2 + Strip[i % 6];
    return indices;
}();

// 1 for placements that point the same way, falling to 0 as either axis turns away by a right angle.
float Likeness(const Affine& a, const Affine& b) {
    return Clamp01(std::min(glm::dot(Normalized(a.x), Normalized(b.x)), glm::dot(Normalized(a.y), Normalized(b.y))));
}

}  // namespace

std::vector<Picture> FindSkinParts(const SkeletonRig& rig, std::string_view skin) {
    std::vector<Picture> pictures;
    for (const std::string& part : rig.parts)
        pictures.push_back(Picture::Find(fmt::format("{}/{}/{}", rig.skinFolder, skin, part)));
    return pictures;
}

SkeletonFigure::SkeletonFigure(const SkeletonRig& rig, const std::vector<Picture>& parts,
                               const SkeletonTimeline& timeline, double time)
    : rig_(rig),
      parts_(parts),
      timeline_(timeline),
      time_(time),
      pose_(timeline.PoseAt(rig, time)),
      bones_(rig.Place(pose_)) {}

void SkeletonFigure::Draw(Painter& painter, const Affine& toScreen, const Paint& paint) const {
    Paint slotPaint = paint;
    slotPaint.pixelsPerUnit = glm::length(toScreen.y);
    for (const SkeletonRig::Slot& slot : rig_.slots) {
        const int swapped = static_cast<int>(pose_[slot.bone].part);
        const Picture picture = parts_[swapped ? swapped : slot.part];
        if (!picture) continue;
        slotPaint.color = paint.color * slot.tint.WithAlpha(slot.tint.a * Clamp01(pose_[0].alpha));
        if (slot.cloth)
            DrawCloth(painter, slot, picture, toScreen, slotPaint);
        else
            painter.Draw(picture, toScreen * bones_[slot.bone], slotPaint);
    }
}

void SkeletonFigure::DrawSmears(Painter& painter, const Affine& toScreen, float opacity) const {
    const auto& [animation, loop, start] = timeline_.Current();
    if (!animation) return;
    const float time = animation->KeyTime(time_ - start, loop);
    for (const SkeletonAnimation::Smear& smear : animation->smears) {
        const float age = (time - smear.time) / smear.life;
        if (age < 0 || age >= 1 || time >= animation->length) continue;
        painter.Draw(smear.picture, toScreen * smear.placement, {Color{}.WithAlpha(opacity * (1 - age * age))});
    }
}

// The cloth is pinned to its bone as it is now, and drawn toward the tip to the bone as it was a moment ago.
void SkeletonFigure::DrawCloth(Painter& painter, const SkeletonRig::Slot& slot, Picture picture, const Affine& toScreen,
                               const Paint& paint) const {
    const SkeletonRig::Cloth& cloth = *slot.cloth;
    const Affine& now = bones_[slot.bone];
    const Affine earlier = rig_.Place(timeline_.PoseAt(rig_, time_ - cloth.lag))[slot.bone];
    // Drawn between two opposed placements, as in a somersault, the cloth would fold to nothing.
    const float drag = TipDrag * Likeness(now, earlier);
    const Affine toEarlier = now.Inverse() * earlier;
    const Rect bounds = picture.Bounds();
    const Rect ink = picture.Baked().ink;
    const int along = cloth.hangs ? 1 : 0, across = 1 - along;
    const float length = std::max(-(bounds.min + ink.min * bounds.Size())[along], 1.f);

    std::array<Vertex, (std::size_t{ClothStrips} + 1) * 2> vertices;
    for (int i = 0; i < std::ssize(vertices); ++i) {
        const int rung = i / 2;
        Vec2 uv;
        uv[along] = Lerp(ink.min[along], ink.max[along], static_cast<float>(rung) / ClothStrips);
        uv[across] = i % 2 ? ink.max[across] : ink.min[across];
        Vec2 point = bounds.min + uv * bounds.Size();
        const float freedom = Clamp01(-point[along] / length);
        point[across] += Ripple(cloth, -point[along]) * freedom;
        Vec2 pull = toEarlier * point - point;
        // Cloth can be pulled along its length, but pushed that way it would fold over itself.
        pull[along] = std::min(pull[along], 0.f);
        vertices[i] = {point + pull * (drag * freedom * freedom), uv};
    }
    painter.DrawMesh(picture, toScreen * now, vertices, ClothIndices, paint);
}

float SkeletonFigure::Ripple(const SkeletonRig::Cloth& cloth, float distance) const {
    const float wind = pose_[0].wind;
    const float waves = distance / cloth.wavelength;
    const float billow = Oscillate(time_ * BillowRate - waves) * Clamp01(wind);
    const float flutter = Oscillate(time_ * FlutterRate - waves * 1.5f) * std::max(wind - 1, 0.f);
    return cloth.wave * (billow + flutter * FlutterShare);
}

}  // namespace gm
