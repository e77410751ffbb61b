#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace gm {

// <color=#rrggbb>, <color=#rrggbbaa> or </color> inside a text. Anything else in angle brackets is ordinary text.
struct ColorTag {
    std::string_view text;
    std::optional<Color> color;  // none for the closing tag

    // Takes the tag off the front of a text, if one is there.
    static std::optional<ColorTag> Take(std::string_view& text);
    static std::string RemoveAll(std::string_view text);
};

}  // namespace gm
