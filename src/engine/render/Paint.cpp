/*
 * Looks a material up by name; the names must keep the enum's order, and an unknown one changes
 * nothing.
 */
#include "engine/render/Paint.h"

#include <algorithm>

namespace gm {

bool Parse(std::string_view text, Material& material) {
    constexpr std::string_view Names[] = {"normal", "additive", "grey", "silhouette", "glow"};
    const auto found = std::ranges::find(Names, text);
    if (found == std::end(Names)) return false;
    material = Material(found - Names);
    return true;
}

}  // namespace gm
