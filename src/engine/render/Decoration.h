#pragma once

#include "engine/base/Random.h"

namespace gm {

// Effects draw their random numbers from here, so that adding a spark never changes how a fight goes.
inline RandomStream decoration{0x5eed};

}  // namespace gm
