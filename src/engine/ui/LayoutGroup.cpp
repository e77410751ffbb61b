/*
 * Lays out the active children of a node in a row, a column or a grid. Arrange has the subclass
 * Measure them, fits the node to the result if asked to, finds where the block sits in the
 * rectangle, and has Fill put each child there through Place. Measure and Fill count the same
 * children and gaps, so a change to one needs the same change in the other.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/data/Fields.h"

namespace gm {

void LayoutGroup::Describe(Fields& f) {
    // A node without a size fits its content unless the template says otherwise. This has to be
    // read before Arrange first writes a size.
    fit_ = node->size == Vec2{0, 0};
    f("gap", gap_);
    f("padding", padding_);
    f("alignX", alignX_);
    f("alignY", alignY_);
    f("fitContent", fit_);
}

void LayoutGroup::Arrange() {
    const Vec2 extent = Measure();
    // Written before LocalRect is read, because the alignment below works on the new rectangle.
    for (const int axis : {0, 1})
        if (fit_ && node->anchorMin[axis] == node->anchorMax[axis])
            node->size[axis] = extent[axis] + padding_.low[axis] + padding_.high[axis];
    const Rect rect = node->LocalRect();
    const Vec2 spare = rect.Size() - padding_.low - padding_.high - extent;
    // Y grows upward, so its share is reversed: with 40 units to spare, Start on alignY raises the
    // block by all 40, to the top.
    const Vec2 corner = rect.min + padding_.low + spare * Vec2{ShareOf(alignX_), 1 - ShareOf(alignY_)};
    Fill({corner - rect.Center(), corner + extent - rect.Center()});
}

// The centre is measured from the middle of the parent's rectangle.
void LayoutGroup::Place(Node& child, Vec2 center) {
    // The point in the parent, as a share of its rectangle, from which the child's position is
    // measured. When both anchors are equal, the pivot drops out.
    const Vec2 anchor = child.anchorMin + (child.anchorMax - child.anchorMin) * child.pivot;
    // Subtracting the centre of the child's own rectangle puts its middle on the target, whatever
    // its pivot.
    child.position = center - child.LocalRect().Center() - child.Parent()->RectSize() * (anchor - 0.5f);
}

namespace {

template <int Axis>
class LineLayout : public LayoutGroup {
    static constexpr int Across = 1 - Axis;

    Vec2 Measure() const override {
        Vec2 extent{0, 0};
        int count = 0;
        for (const auto& child : node->Children()) {
            if (!child->IsActive()) continue;
            const Vec2 size = child->RectSize();
            // A gap goes before each child but the first: widths of 30, 20 and 10 with a gap of 5
            // make 70.
            extent[Axis] += size[Axis] + (count++ > 0 ? gap_[Axis] : 0);
            extent[Across] = std::max(extent[Across], size[Across]);
        }
        return extent;
    }

    void Fill(const Rect& area) override {
        const Vec2 topLeft{area.min.x, area.max.y};
        float used = 0;
        for (const auto& child : node->Children()) {
            if (!child->IsActive()) continue;
            const Vec2 size = child->RectSize();
            Vec2 offset = size * 0.5f;
            offset[Axis] += used;
            // Each child is aligned by itself against the thickest one: in a row 50 high, End
            // moves a child 20 high down by 30.
            offset[Across] += (area.Size() - size)[Across] * ShareOf(Axis == 0 ? alignY_ : alignX_);
            // Offsets count right and down from the top left corner, hence the reversed y.
            Place(*child, topLeft + offset * Vec2{1, -1});
            used += size[Axis] + gap_[Axis];
        }
    }
};

class Row : public LineLayout<0> {};

class Column : public LineLayout<1> {};

class Grid : public LayoutGroup {
    void Describe(Fields& f) override {
        LayoutGroup::Describe(f);
        f("columns", columns_);
        if (columns_ < 1) f.Fail("a grid needs at least one column");
        // Count and row arithmetic divides by columns_, so it must not be zero.
        columns_ = std::max(columns_, 1);
    }

    int Count() const {
        int count = 0;
        for (const auto& child : node->Children()) count += child->IsActive();
        return count;
    }

    // The first child, active or not, sets the size of every cell.
    Vec2 Pitch() const { return gap_ + (node->ChildCount() > 0 ? node->Child(0).RectSize() : Vec2{0, 0}); }

    Vec2 Measure() const override {
        const int count = Count();
        // Rows are rounded up: 7 children in 3 columns take 3 rows. The gap after the last cell is
        // taken off, and an empty grid is kept from going below zero.
        return glm::max(Pitch() * Vec2{std::min(count, columns_), (count + columns_ - 1) / columns_} - gap_,
                        Vec2{0, 0});
    }

    void Fill(const Rect& area) override {
        const int count = Count();
        const Vec2 pitch = Pitch(), first = Vec2{area.min.x, area.max.y} + (pitch - gap_) * Vec2{0.5f, -0.5f};
        int index = 0;
        for (const auto& child : node->Children()) {
            if (!child->IsActive()) continue;
            const int row = index / columns_, column = index % columns_;
            // The empty cells in this row. With 7 children in 3 columns the last row lacks 2, and
            // Center shifts its only child by one pitch.
            const int missing = std::min(count, columns_) - std::min(count - row * columns_, columns_);
            Place(*child,
                  first +
                      pitch * Vec2{static_cast<float>(column) + static_cast<float>(missing) * ShareOf(alignX_), -row});
            ++index;
        }
    }

    int columns_ = 1;
};

GM_COMPONENT(Row);
GM_COMPONENT(Column);
GM_COMPONENT(Grid);

}  // namespace
}  // namespace gm
