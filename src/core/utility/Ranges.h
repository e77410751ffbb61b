#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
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

    // Counts from Min() to Max(), so that a range can stand in a range-for or fill a container.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = int;
        using difference_type = std::ptrdiff_t;
        using pointer = const int*;
        using reference = int;

        Iterator() = default;
        explicit Iterator(int value) : _value(value) {}
        int operator*() const { return _value; }
        Iterator& operator++() {
            ++_value;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++_value;
            return before;
        }
        bool operator==(const Iterator&) const = default;

    private:
        int _value = 0;
    };

    Iterator begin() const { return Iterator(Min()); }
    Iterator end() const { return Iterator(Max() + 1); }
};

struct FloatRange {
    float min = 0, max = 0;
};

}  // namespace gm
