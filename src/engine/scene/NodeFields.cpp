/*
 * Lists a node's fields for templates, and folds the shorthand anchor, pivot, stretch and inset
 * into the anchors, size and position. Stretching adjusts the position already read, so the
 * rectangle comes last in Describe.
 */
#include "engine/data/Fields.h"
#include "engine/scene/Node.h"

namespace gm {
namespace {

// A point of a rectangle as shares of its size, written as two numbers or in words: "top-left", "center".
struct RectPoint {
    Vec2 share{0.5f, 0.5f};
};

bool Parse(std::string_view text, RectPoint& point) {
    if (gm::Parse(text, point.share)) return true;
    // An axis that no word names stays in the middle: "top" gives (0.5, 1), whatever the point
    // held before.
    point = {};
    for (const std::string_view word : Split(text, "-")) {
        if (word == "left" || word == "right") {
            point.share.x = word == "left" ? 0 : 1;
        } else if (word == "bottom" || word == "top") {
            point.share.y = word == "bottom" ? 0 : 1;
        } else if (word != "center") {
            return false;
        }
    }
    return true;
}

enum class Stretch { None, X, Y, Both };

}  // namespace

void Node::Describe(Fields& f) {
    f("name", name);
    f("tag", tag);
    f("layer", layer);
    f("active", active_);
    f("at", position);
    f("rotation", rotation);
    f("scale", scale);
    f("opacity", opacity);
    f("takesInput", takesInput);
    f("sortingLayer", sortingLayer);
    f("order", order);
    DescribeRectangle(f);
}

void Node::DescribeRectangle(Fields& f) {
    RectPoint anchorPoint, pivotPoint;
    Stretch stretch = Stretch::None;
    Insets inset;
    f("size", size);
    f("anchor", anchorPoint);
    f("pivot", pivotPoint);
    f("stretch", stretch);
    f("inset", inset);
    anchorMin = anchorMax = anchorPoint.share;
    pivot = pivotPoint.share;
    for (const int axis : {0, 1}) {
        if (stretch != Stretch::Both && stretch != (axis == 0 ? Stretch::X : Stretch::Y)) continue;
        anchorMin[axis] = 0;
        anchorMax[axis] = 1;
        // With insets of 10 and 30, size 0 and a middle pivot, size becomes -40 and position -10,
        // so in a parent spanning -50 to 50 the rectangle runs from -40 to 20.
        size[axis] -= inset.low[axis] + inset.high[axis];
        position[axis] += Lerp(inset.low[axis], -inset.high[axis], pivot[axis]);
    }
    // Read last, so that explicit anchors override those from anchor and stretch.
    f("anchorMin", anchorMin);
    f("anchorMax", anchorMax);
}

}  // namespace gm
