#include "engine/storage/ValuesDigest.h"

#include <bit>
#include <cmath>

namespace gm {
namespace {

// Each byte changes every later step one to one, so two keys or values of the same length that differ anywhere
// never hash alike.
class Hasher {
public:
    void Take(const void* data, size_t size) {
        for (const auto byte : std::string_view(static_cast<const char*>(data), size)) {
            state_ ^= static_cast<uint8_t>(byte);
            state_ *= Prime;
        }
    }
    void Take(uint64_t number) { Take(&number, sizeof number); }
    void Take(std::string_view text) {
        Take(text.size());
        Take(text.data(), text.size());
    }

    // Spreads every bit over the whole number, so that hashes which differ little do not add up alike.
    uint64_t Result() const {
        uint64_t mixed = state_;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
        return mixed ^ (mixed >> 31);
    }

private:
    static constexpr uint64_t Prime = 0x100000001b3;
    uint64_t state_ = 0xcbf29ce484222325;
};

constexpr size_t TextKind = 2;
static_assert(std::is_same_v<std::variant_alternative_t<TextKind, StoredValue>, std::string>);

}  // namespace

ValuesDigest ValuesDigest::Of(const StoredValues& values) {
    ValuesDigest digest;
    for (const auto& [key, value] : values) digest.Add(key, value);
    return digest;
}

uint64_t ValuesDigest::HashOf(std::string_view key, const StoredValue& value) {
    Hasher hasher;
    hasher.Take(key);
    const auto* real = std::get_if<float>(&value);
    // SQLite stores no NaN: it reads back as an empty text, and is hashed as one.
    if (real && std::isnan(*real)) {
        hasher.Take(TextKind);
        hasher.Take(std::string_view());
        return hasher.Result();
    }
    hasher.Take(value.index());
    if (const auto* text = std::get_if<std::string>(&value))
        hasher.Take(std::string_view(*text));
    else if (real)
        hasher.Take(std::bit_cast<uint32_t>(*real));
    else
        hasher.Take(static_cast<uint32_t>(std::get<int>(value)));
    return hasher.Result();
}

}  // namespace gm
