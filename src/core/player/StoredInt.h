#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

namespace gm {

// The nearest int, so that balances stop at the limits and never wrap.
constexpr int Saturated(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX)); }

// An integer preference, by its key and the value that it has while absent. Writing does not flush.
struct StoredInt {
    std::string key;
    int fallback = 0;

    int Get() const;
    // The value, or the nearest one inside the bounds.
    int Within(int lowest, int highest) const { return std::clamp(Get(), lowest, highest); }
    bool IsOn() const { return Get() == 1; }
    bool Exists() const;

    void Set(int value) const;
    void Add(int amount) const { Set(Saturated(int64_t{Get()} + amount)); }
    void Reset() const { Set(fallback); }
};

}  // namespace gm
