#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace gm {

// What the preferences store under each key.
using StoredValue = std::variant<int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

// One number over every stored key and value, written in the same commit as they are, so that a start can tell a
// file that still holds what was stored from one that a flipped bit or a cut has changed. It is the sum of one hash
// per key and value: any change to one of them changes it, and keeping it up to date costs only what changes.
class ValuesDigest {
public:
    static ValuesDigest Of(const StoredValues& values);

    void Add(std::string_view key, const StoredValue& value) { sum_ += HashOf(key, value); }
    void Remove(std::string_view key, const StoredValue& value) { sum_ -= HashOf(key, value); }

    // As SQLite stores it.
    int64_t Stored() const { return static_cast<int64_t>(sum_); }
    bool operator==(const ValuesDigest&) const = default;

private:
    static uint64_t HashOf(std::string_view key, const StoredValue& value);

    uint64_t sum_ = 0;
};

}  // namespace gm
