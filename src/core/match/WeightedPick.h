#pragma once

#include <optional>
#include <vector>

namespace gm {

// A random position, each as likely as its weight. A weight below 0 counts as 0; when all do, there is none.
std::optional<int> WeightedPick(const std::vector<float>& weights);
// The same, with the last position in place of none.
int WeightedPickOrLast(const std::vector<float>& weights);

}  // namespace gm
