/*
 * Reads a stroke's settings and replaces its ends.
 */
#include "engine/render/Stroke.h"

#include "engine/data/Fields.h"

namespace gm {

void Stroke::Describe(Fields& f) {
    f("color", color);
    f("material", material);
    f("width", width);
    f("from", from_);
    f("to", to_);
    f.Optional("startPoint", startPoint_);
    f.Optional("endPoint", endPoint_);
}

void Stroke::SetPoints(Vec2 from, Vec2 to) {
    from_ = from;
    to_ = to;
    // A followed node takes precedence over a stored point, so the new points would otherwise be
    // ignored.
    startPoint_ = endPoint_ = nullptr;
}

// Converted once, so the ends move with the node afterwards.
void Stroke::SetWorldPoints(Vec2 from, Vec2 to) { SetPoints(Local(from), Local(to)); }

}  // namespace gm
