#pragma once

#include <algorithm>
#include <ranges>
#include <string>

namespace gm {

// The integers between two bounds, both included. The bounds may come in either order.
struct IntRange {
    int min = 0, max = 0;

    IntRange(int only = 0) : min(only), max(only) {}
    IntRange(int from, int to) : min(from), max(to) {}
    // Reads the first "(digits,digits)" in the text, and throws when there is none.
    static IntRange Parse(const std::string& text);

    int Min() const { return std::min(min, max); }
    int Max() const { return std::max(min, max); }
    int interval() const { return Max() - Min(); }
    int count() const { return interval() + 1; }
    bool IsInRange(int value) const { return Min() <= value && value <= Max(); }
    int Lerp(float t) const;
    std::string ToString() const;

    auto begin() const { return std::views::iota(Min()).begin(); }
    auto end() const { return begin() + count(); }
};

struct FloatRange {
    float min = 0, max = 0;
};

}  // namespace gm
