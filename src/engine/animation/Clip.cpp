/*
 * Reads keyframe clips from templates and applies them to nodes. Parse turns text into sorted
 * keys, Describe binds tracks to nodes and works out the default length, and Apply samples each
 * curve that has keys at the given time.
 */
#include "engine/animation/Clip.h"

#include <algorithm>

#include "engine/data/Fields.h"

namespace gm {
namespace {

// The right half is first tried whole as a value. Only if that fails is its last word taken as an
// ease, as in "0.25: 1 out-back".
bool ParseKey(std::string_view text, Curve::Key& key) {
    const auto halves = Split(text, ":");
    if (halves.size() != 2 || !Parse(halves[0], key.time)) return false;
    if (Parse(halves[1], key.value)) return true;
    const size_t gap = halves[1].rfind(' ');
    return gap != text.npos && Parse(halves[1].substr(0, gap), key.value) && Parse(halves[1].substr(gap + 1), key.ease);
}

}  // namespace

bool Parse(std::string_view text, Curve& curve) {
    curve.keys.clear();
    for (const std::string_view key : Split(text, "|"))
        if (!ParseKey(key, curve.keys.emplace_back())) return false;
    // At searches by bisection, so keys out of order are refused. Equal times pass and make a
    // jump.
    return std::ranges::is_sorted(curve.keys, {}, &Curve::Key::time);
}

// Needs at least one key, and holds the end values outside the keys. Between "0: 0.6" and "0.25:
// 1", time 0.125 is a share of 0.5 and gives 0.8 when linear. The key after is strictly later than
// time, so the division is never by zero.
Vec2 Curve::At(float time) const {
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const Key& before = *(after - 1);
    return Lerp(before.value, after->value, Eased(after->ease, (time - before.time) / (after->time - before.time)));
}

void Clip::Track::Describe(Fields& f) {
    if (f.Has("node")) {
        f("node", nodes);
        // Being moved by a clip does not make a node one of its fields.
        for (const Ref<Node> target : nodes)
            if (target->boundAs == "node") target->boundAs.clear();
    } else {
        nodes = {f.OwnNode()};
    }
    f("stagger", stagger);
    f("at", at);
    f("x", x);
    f("y", y);
    f("move", move);
    f("rotation", rotation);
    f("scale", scale);
    f("size", size);
    f("opacity", opacity);
    f("active", active);
    // Apply indexes this by node, so it is sized once the nodes are known.
    moved.assign(nodes.size(), {});
}

float Clip::Track::End() const {
    const float last = std::max(
        {at.End(), x.End(), y.End(), move.End(), rotation.End(), scale.End(), size.End(), opacity.End(), active.End()});
    // With a last key at 0.5, three nodes and a stagger of 0.1, the track ends at 0.7.
    return last + stagger * static_cast<float>(std::ssize(nodes) - 1);
}

void Clip::Track::Apply(float time) {
    // Later nodes see an earlier time, and hold their first key while it is still negative.
    for (size_t i = 0; i < nodes.size(); ++i, time -= stagger) {
        Node* node = nodes[i].Get();
        if (!node) continue;
        if (at) node->position = at.At(time);
        if (x) node->position.x = x.At(time).x;
        if (y) node->position.y = y.At(time).x;
        if (move) {
            const Vec2 offset = move.At(time);
            // Only the change since the last offset is added, so offsets of 3 and then 5 move the
            // node by 2 more and other movement is kept.
            node->position += offset - std::exchange(moved[i], offset);
        }
        if (rotation) node->rotation = rotation.At(time).x;
        if (scale) node->scale = scale.At(time);
        if (size) node->size = size.At(time);
        if (opacity) node->opacity = opacity.At(time).x;
        if (active) node->SetActive(active.At(time).x != 0);
    }
}

void Clip::Event::Describe(Fields& f) {
    f("time", time);
    f("name", name);
    f("call", call);
}

void Clip::Describe(Fields& f) {
    f("name", name);
    f("next", next);
    f("loop", loop);
    f("track", tracks);
    f("event", events);
    for (Track& track : tracks) {
        // Any value but 0 counts as active, so a blend from 0 to 1 would switch the node on too
        // early.
        for (Curve::Key& key : track.active.keys) key.ease = Ease::Step;
        length = std::max(length, track.End());
    }
    for (const Event& event : events) length = std::max(length, event.time);
    // Read last, so that a written length replaces the one worked out above.
    f("length", length);
}

}  // namespace gm
