#pragma once

#include "engine/animation/Ease.h"
#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

namespace gm {

// Values over time, written "0: 0.6 | 0.25: 1 out-back". A key's ease shapes the way to it, and is linear by default.
struct Curve {
    struct Key {
        float time = 0;
        Vec2 value{};
        Ease ease = Ease::Linear;
    };

    std::vector<Key> keys;

    explicit operator bool() const { return !keys.empty(); }
    float End() const { return keys.empty() ? 0 : keys.back().time; }
    Vec2 At(float time) const;
};

bool Parse(std::string_view text, Curve& curve);

// A named keyframe animation of some nodes, with events.
struct Clip {
    // The curves for every node of one name, or for the animator's own.
    struct Track {
        std::vector<Ref<Node>> nodes;
        // Each further node runs this much later than the one before.
        float stagger = 0;
        Curve at, x, y, rotation, scale, size, opacity, active;
        // An offset from wherever the node stands, so that one clip serves in any place.
        Curve move;
        std::vector<Vec2> moved;

        void Describe(Fields& f);
        float End() const;
        void Apply(float time);
    };

    struct Event {
        float time = 0;
        std::string name;
        Action call;

        void Describe(Fields& f);
    };

    std::string name;
    // The clip that follows this one, if any.
    std::string next;
    bool loop = false;
    // By default, up to the last key or event.
    float length = 0;
    std::vector<Track> tracks;
    std::vector<Event> events;

    void Describe(Fields& f);
};

}  // namespace gm
