/*
 * Steps a linear congruential generator and shapes its raw output into fractions and ranges. Draws
 * go through Evaluate, which either moves last_ on or mixes seed_ with a hash of the key.
 */
#include "core/utility/URandom.h"

#include <climits>
#include <cmath>

#include "core/utility/Utf16.h"
#include "engine/base/Random.h"

namespace gm {
namespace {

constexpr std::int64_t Multiplier = 1664525, Increment = 1013904223, Modulus = 1LL << 32;

// The product wraps around in 64 bits, and the remainder keeps its sign.
std::int64_t Step(std::uint64_t value, std::uint64_t factor = 1) {
    return static_cast<std::int64_t>(value * factor * Multiplier + Increment) % Modulus;
}

}  // namespace

URandom& URandom::main() {
    static URandom generator;
    return generator;
}

URandom& URandom::staticMain() {
    static URandom generator(12);
    return generator;
}

std::int64_t URandom::GetCode(std::string_view key) {
    std::int64_t code = Increment;
    // A factor of 0 would wipe out the code gathered so far, so a zero unit multiplies by -1
    // instead.
    for (const int unit : ToUtf16(key)) code = Step(code, unit == 0 ? -1 : unit);
    return code;
}

URandom::URandom() : URandom(Random::Range(INT_MIN, INT_MAX)) {}

std::int64_t URandom::Evaluate(std::int64_t current, Key key) {
    if (key) return Step(seed_, GetCode(*key));
    return last_ = Step(current);
}

float URandom::Value(Key key) { return std::abs(static_cast<float>(Seed(key)) / Modulus); }

float URandom::Range(float min, float max, Key key) {
    const auto [low, high] = std::minmax(min, max);
    return low + (high - low) * Value(key);
}

int URandom::Range(int min, int max, Key key) {
    const auto [low, high] = std::minmax(min, max);
    // For 1 to 3, a value of 0.5 gives floor(1 + 3 * 0.5) = 2, and a value of 1 gives 4, which the
    // next line brings back to 3. The 1LL keeps high + 1 from overflowing at INT_MAX.
    const double drawn = std::floor(low + static_cast<float>(high + 1LL - low) * Value(key));
    return static_cast<int>(std::min<double>(drawn, high));
}

void URandom::InvokeCase(const Case& choice, Key key) {
    if (const auto action = ValueByProbability(choice.events, key); action && *action) (*action)();
}

}  // namespace gm
