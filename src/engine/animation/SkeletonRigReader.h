#pragma once

#include <optional>
#include <span>

#include "engine/animation/SkeletonRig.h"
#include "engine/data/Element.h"

namespace gm {

// Builds one rig from the roots of its files, of which there is at least one. The first fault is logged with its
// file and line, and gives no rig.
std::optional<SkeletonRig> ReadRig(std::span<const Element> files);

}  // namespace gm
