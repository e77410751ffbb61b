/*
 * Tests rectangles for containment and overlap, lists their cells, and gives cells their text and
 * hash.
 */
#include "core/utility/Area.h"

#include <fmt/core.h>

#include <algorithm>

namespace gm {

std::string int2::ToString() const { return fmt::format("({}, {})", x, y); }

bool area::IsItInclude(int2 point) const {
    return left() <= point.x && point.x <= right() && down() <= point.y && point.y <= up();
}

// Both rectangles are parallel to the axes, so two opposite corners inside mean that the whole is
// inside.
bool area::IsItInclude(const area& other) const {
    return IsItInclude(other.position) && IsItInclude(int2{other.right(), other.up()});
}

// Edge cells count: columns 0 to 2 and 2 to 4 meet, as 2 <= 2, but 0 to 2 and 3 to 4 do not, as 3
// > 2.
bool area::IsItIntersect(const area& other) const {
    return std::max(left(), other.left()) <= std::min(right(), other.right()) &&
           std::max(down(), other.down()) <= std::min(up(), other.up());
}

std::vector<int2> area::GetPoints() const {
    std::vector<int2> points;
    for (int x = left(); x <= right(); ++x)
        for (int y = down(); y <= up(); ++y) points.push_back({x, y});
    return points;
}

std::string area::ToString() const { return fmt::format("position:{} size:{}", position.ToString(), size.ToString()); }

}  // namespace gm

size_t std::hash<gm::int2>::operator()(gm::int2 point) const {
    return hash<string>{}(fmt::format("{},{}", point.x, point.y));
}
