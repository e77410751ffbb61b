#pragma once

#include <string>
#include <vector>

namespace gm {

// A cell of a grid.
struct int2 {
    int x = 0, y = 0;

    static const int2 zero, one;

    std::string ToString() const;
    bool operator==(const int2&) const = default;
};

inline constexpr int2 int2::zero{0, 0}, int2::one{1, 1};

// A rectangle of cells, from its lowest-left cell. Its four edges are cells that belong to it.
struct area {
    int2 position = int2::zero, size = int2::one;

    int left() const { return position.x; }
    int down() const { return position.y; }
    int right() const { return position.x + size.x - 1; }
    int up() const { return position.y + size.y - 1; }
    int width() const { return size.x; }
    int height() const { return size.y; }

    bool IsItInclude(int2 point) const;
    bool IsItInclude(const area& other) const;
    bool IsItIntersect(const area& other) const;
    // Column by column from the left, each from the bottom.
    std::vector<int2> GetPoints() const;
    std::string ToString() const;
    bool operator==(const area&) const = default;
};

}  // namespace gm

template <>
struct std::hash<gm::int2> {
    size_t operator()(gm::int2 point) const;
};

template <>
struct std::hash<gm::area> {
    size_t operator()(const gm::area& a) const { return hash<gm::int2>{}(a.position) + hash<gm::int2>{}(a.size); }
};
