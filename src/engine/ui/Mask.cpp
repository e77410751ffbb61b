#include "engine/ui/Mask.h"

namespace gm {

GM_COMPONENT(Mask);

}  // namespace gm
