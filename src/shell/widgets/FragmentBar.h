#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace gm {

class Fields;
class Image;
class Text;

// Shows how many fragments the player has of those needed, and changes colour once there are enough.
struct FragmentBar {
    Ref<Image> img_progressFragment;
    Ref<Text> txt_progress;
    // Full, and not full.
    std::vector<std::string> sprite_progress{"ui/fill-green", "ui/fill-blue"};

    void Show(int have, int need) const;
    void Describe(Fields& f);
};

}  // namespace gm
