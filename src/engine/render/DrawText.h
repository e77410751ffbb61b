#pragma once

#include <optional>

#include "engine/text/TextLayout.h"

namespace gm {

class Painter;

// How laid-out letters are coloured. Lengths are in ems, so that they shrink with the text.
struct TextLook {
    FontName font = FontName::Label;
    Color color{};
    std::optional<Color> bottomColor;  // shades the letters down to this at the baseline
    float outline = 0, shadow = 0;     // the shadow falls straight down
    Color outlineColor{};
    float opacity = 1;
};

// Shadow, outline and letters make one draw call, with any text drawn just before or after.
void DrawText(Painter& painter, const Affine& toScreen, const TextLayout& layout, const TextLook& look);

}  // namespace gm
