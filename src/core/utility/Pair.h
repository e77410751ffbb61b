#pragma once

#include <functional>

namespace gm {

// Two values whose order does not matter.
template <class T>
struct Pair {
    T a, b;

    bool operator==(const Pair& other) const {
        return (a == other.a && b == other.b) || (a == other.b && b == other.a);
    }
};

}  // namespace gm

template <class T>
struct std::hash<gm::Pair<T>> {
    size_t operator()(const gm::Pair<T>& pair) const { return hash<T>{}(pair.a) + hash<T>{}(pair.b); }
};
