/*
 * Reads rigs from their folders, samples an animation's pose at a moment, and turns a pose into
 * bone placements. Load passes a folder's files to ReadRig and keeps the outcome. Sample finds the
 * keys around KeyTime, blends them and lays the sways on top.
 */
#include "engine/animation/SkeletonRig.h"

#include <algorithm>
#include <map>

#include "engine/animation/SkeletonRigReader.h"
#include "engine/base/Assets.h"

namespace gm {
namespace {

Vec2 ScaleOf(const BonePose& bone) {
    return Vec2{bone.flip != 0 ? -bone.scaleX : bone.scaleX, bone.scaleY} * bone.size;
}

std::optional<SkeletonRig> ReadFolder(std::string_view folder) {
    std::vector<Element> files;
    for (const std::string& path : Assets::List(folder, ".xml")) {
        std::optional<Element> file = ReadElement(path);
        if (!file) return std::nullopt;
        files.push_back(std::move(*file));
    }
    // ReadRig needs at least one root, so an empty folder stops here.
    return files.empty() ? std::nullopt : ReadRig(files);
}

}  // namespace

float SkeletonAnimation::KeyTime(double elapsed, bool loop) const {
    if (elapsed < length) return static_cast<float>(std::max(elapsed, 0.0));
    if (!loop && !repeat) return length;
    // With length 1 and repeat 0.4, 1.3 seconds give 0.4 + fmod(0.9, 0.6) = 0.7.
    const float from = repeat.value_or(0);
    return from + static_cast<float>(std::fmod(elapsed - from, length - from));
}

SkeletonPose SkeletonAnimation::Sample(double elapsed, bool loop) const {
    const float time = KeyTime(elapsed, loop);
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    // Before the first key that key's pose holds, and from the last key on, the last one's. There
    // must be a key.
    const Key& last = next == keys.begin() ? *next : *(next - 1);
    SkeletonPose pose = last.pose;
    if (next != keys.begin() && next != keys.end())
        Blend(pose, next->pose, Eased(next->ease, (time - last.time) / (next->time - last.time)));
    // Sways take the elapsed time, not the key time, so a new lap does not restart them.
    for (const PoseSway& sway : sways) sway.AddTo(pose, elapsed);
    return pose;
}

const SkeletonRig* SkeletonRig::Load(std::string_view folder) {
    static std::map<std::string, std::optional<SkeletonRig>, std::less<>> rigs;
    auto found = rigs.find(folder);
    // A failed read is kept too, and is not tried again. Map entries stay put, so the pointers
    // handed out remain valid.
    if (found == rigs.end()) found = rigs.emplace(folder, ReadFolder(folder)).first;
    return found->second ? &*found->second : nullptr;
}

std::optional<int> SkeletonRig::FindBone(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    if (found == bones.end()) return std::nullopt;
    return static_cast<int>(found - bones.begin());
}

const SkeletonAnimation* SkeletonRig::FindAnimation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &SkeletonAnimation::name);
    return found == animations.end() ? nullptr : &*found;
}

BonePlacements SkeletonRig::Place(const SkeletonPose& pose) const {
    BonePlacements placed;
    std::array<float, MaxBones> angles{};
    // One pass is enough because parents and followed bones come earlier. A bone at 10 that
    // follows half of one at 40 ends at 30. The root joins last, so its own angle never counts as
    // one to follow.
    for (std::size_t i = 1; i < bones.size(); ++i) {
        const Bone& bone = bones[i];
        angles[i] = pose[i].angle;
        for (auto [other, share] : bone.follows) angles[i] += angles[other] * share;
        const Vec2 joint = placed[bone.parent] * (bone.position + Vec2{pose[i].x, pose[i].y});
        placed[i] = Affine::Of(joint, angles[i], ScaleOf(pose[i]));
    }
    const Affine root = Affine::Of(bones[0].position + Vec2{pose[0].x, pose[0].y}, pose[0].angle, ScaleOf(pose[0]));
    for (std::size_t i = 0; i < bones.size(); ++i) placed[i] = root * placed[i];
    return placed;
}

}  // namespace gm
