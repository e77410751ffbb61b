#pragma once

#include "engine/scene/Component.h"

namespace gm {

// Its node's children are drawn and hit only inside the node's rectangle.
class Mask : public Component {};

}  // namespace gm
