/*
 * Picks a position by walking along the weights with a random part of their sum.
 */
#include "core/match/WeightedPick.h"

#include <algorithm>

#include "engine/base/Random.h"

namespace gm {

std::optional<int> WeightedPick(const std::vector<float>& weights) {
    float sum = 0;
    for (const float weight : weights) sum += std::max(weight, 0.f);
    float rest = Random::Value() * sum;
    for (int i = 0; i < std::ssize(weights); ++i) {
        // With weights 1, 0 and 3 and a rest of 1, position 0 fails because 1 is not above 1, the
        // zero fails against a rest of 0, and position 2 is picked.
        if (weights[i] > rest) return i;
        rest -= std::max(weights[i], 0.f);
    }
    return std::nullopt;
}

// An empty list gives -1, which is no position, so callers that index with the result need at
// least one weight.
int WeightedPickOrLast(const std::vector<float>& weights) {
    return WeightedPick(weights).value_or(std::ssize(weights) - 1);
}

}  // namespace gm
