/*
 * Offers floats, whole numbers, signs, chances and weighted picks, which are all shaped from one
 * fraction, Value. Draws without a key depend on their order, since each starts from last_, while
 * draws with a key depend on seed_ and the key alone. Calls that share a key therefore share one
 * underlying value, so independent choices need different keys.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "core/utility/Ranges.h"

namespace gm {

template <class F>
constexpr bool IsStdFunction = false;
template <class Signature>
constexpr bool IsStdFunction<std::function<Signature>> = true;
// Limits the null test to callables that have a null state, since a plain function object need not
// convert to bool.
template <class F>
constexpr bool CanBeNull = std::is_pointer_v<F> || std::is_member_pointer_v<F> || IsStdFunction<F>;

// A reproducible random generator. A draw without a key advances it; a draw with a key
// leaves it alone, and always gives the same value for the same seed.
class URandom {
public:
    using Key = std::optional<std::string_view>;

    template <class T>
    struct Event {
        T info;
        float probability;
    };

    struct Case {
        std::vector<Event<std::function<void()>>> events;
    };

    static URandom& main();
    static URandom& staticMain();
    static std::int64_t GetCode(std::string_view key);

    URandom();
    explicit URandom(std::int64_t seed) : URandom(seed, seed) {}
    // Given the seed() and last() of another generator, this one continues its sequence from the
    // same point.
    URandom(std::int64_t seed, std::int64_t last) : seed_(seed), last_(last) {}

    std::int64_t seed() const { return seed_; }
    std::int64_t last() const { return last_; }

    std::int64_t Evaluate(std::int64_t current, Key key = {});
    std::int64_t Seed(Key key = {}) { return Evaluate(last_, key); }
    URandom NewRandom(Key key = {}) { return URandom(Seed(key)); }

    // From 0 to 1. Here and in the ranges both ends can come up.
    float Value(Key key = {});
    int Sign(Key key = {}) { return Value(key) > 0.5f ? 1 : -1; }
    bool Chance(float probability, Key key = {}) { return Value(key) < probability; }
    float Range(float min, float max, Key key = {});
    int Range(int min, int max, Key key = {});
    float Range(FloatRange range, Key key = {}) { return Range(range.min, range.max, key); }
    int Range(IntRange range, Key key = {}) { return Range(range.min, range.max, key); }

    template <class T>
    std::optional<T> ValueRange(Key key, const std::vector<T>& values) {
        if (values.empty()) return std::nullopt;
        return values[Range(0, static_cast<int>(values.size()) - 1, key)];
    }

    // Throws std::invalid_argument for a weight function that is null.
    template <class T, class Weight>
    std::optional<T> ValueByWeight(const std::vector<T>& collection, const Weight& getWeight, Key key = {}) {
        if (collection.empty()) return std::nullopt;
        if constexpr (CanBeNull<Weight>)
            if (!getWeight) throw std::invalid_argument("getWeight");
        float total = 0;
        // The weight function runs again during the pick, so it must give an element the same
        // weight both times.
        for (const T& element : collection) total += std::invoke(getWeight, element);
        return PickFirstBelowZero(collection, getWeight, Range(0.f, total, key));
    }

    template <class T>
    std::optional<T> ValueByProbability(const std::vector<Event<T>>& events, Key key = {}) {
        if (events.empty()) return std::nullopt;
        // A lone event is returned whatever its probability, and without a draw, so the generator
        // does not advance.
        if (events.size() == 1) return events.front().info;
        float total = 0;
        for (const Event<T>& event : events) total += event.probability;
        // Probabilities are relative to their total: 1 and 3 give the second event three chances
        // in four.
        const auto picked = PickFirstBelowZero(events, &Event<T>::probability, total * Value(key));
        return picked ? std::optional(picked->info) : std::nullopt;
    }

    void InvokeCase(const Case& choice, Key key = {});

private:
    // Takes weights off rest until nothing is left: with weights 1 and 3, a rest of 2.5 falls to
    // 1.5 and then to -1.5, which picks the second element. A rest of 0 picks the first element
    // even if its weight is 0.
    template <class T>
    static std::optional<T> PickFirstBelowZero(const std::vector<T>& collection, const auto& getWeight, float rest) {
        for (const T& element : collection)
            if ((rest -= std::invoke(getWeight, element)) <= 0) return element;
        return std::nullopt;
    }

    std::int64_t seed_, last_;
};

}  // namespace gm
