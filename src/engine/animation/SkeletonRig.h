#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/animation/SkeletonPose.h"
#include "engine/base/Math.h"
#include "engine/render/Picture.h"

namespace gm {

// One named move of a rig. Keys and events are in the order of their times.
struct SkeletonAnimation {
    struct Key {
        float time = 0;
        Ease ease = Ease::InOutSine;  // of the way from the key before
        SkeletonPose pose;
    };
    struct Event {
        float time = 0;
        std::string name;
    };
    // A picture that flares up behind the figure and fades: the trace of a fast limb.
    struct Smear {
        float time = 0, life = 0.14f;
        Picture picture;
        Affine placement;
    };

    std::string name;
    float length = 0;
    float fade = 0.08f;  // seconds of cross-fade from whatever played before
    // Where it picks up again after its end. With this it keeps moving even when it is not played as a loop.
    std::optional<float> repeat;
    std::vector<Key> keys;
    std::vector<Event> events;
    std::vector<PoseSway> sways;
    std::vector<Smear> smears;

    // The place on the keys' time line, that long after the start.
    float KeyTime(double elapsed, bool loop) const;
    SkeletonPose Sample(double elapsed, bool loop) const;
};

// Each bone's placement in the skeleton's own space.
using BonePlacements = std::array<Affine, MaxBones>;

// The bones, slots and animations that every skeleton of one kind shares. docs/rigs.md describes its files.
struct SkeletonRig {
    // A bone rides on its parent but keeps its own angle and scale, save for the angles that it follows. Only the
    // first, the root, turns and scales the whole figure.
    struct Bone {
        struct Follow {
            int bone = 0;
            float share = 0;
        };

        std::string name;
        int parent = 0;
        Vec2 position{};
        std::vector<Follow> follows;
    };
    // Cloth streams along -x from its bone, or hangs along -y.
    struct Cloth {
        float wave = 0, wavelength = 100;
        float lag = 0;  // seconds by which the tip trails the bone
        bool hangs = false;
    };
    struct Slot {
        int bone = 0, part = 0;
        Color tint;
        std::optional<Cloth> cloth;
    };

    // Reads the XML files of a folder of the assets, once. Null when there are none, or when one is broken.
    static const SkeletonRig* Load(std::string_view folder);

    std::string skinFolder;
    std::vector<Bone> bones;             // parents first
    std::vector<Slot> slots;             // back to front
    std::vector<std::string> parts{""};  // the names of a skin's pictures
    SkeletonPose setup;
    std::vector<PoseSway> sways;  // these run whatever is playing
    std::vector<SkeletonAnimation> animations;

    std::optional<int> FindBone(std::string_view name) const;
    const SkeletonAnimation* FindAnimation(std::string_view name) const;
    BonePlacements Place(const SkeletonPose& pose) const;
};

}  // namespace gm
