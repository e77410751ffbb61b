#pragma once

#include "engine/scene/Time.h"

namespace gm {

// The speed after a frame of friction, which takes that share of it each second.
inline float Slowed(float speed, float friction) { return speed > 0 ? speed - friction * speed * Time::Delta() : 0; }

}  // namespace gm
