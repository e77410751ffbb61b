#pragma once

#include <vector>

#include "shell/screens/ViewIndex.h"
#include "support/ShellFixture.h"

namespace gm {

// For tests that visit the real screens, and look at them by the names in their templates.
class ScreenFixture : public ShellFixture {
protected:
    // Closes every dialog, switches, and waits until the screen has walked in.
    static void Visit(ViewIndex view);

    // In the current screen.
    static Node& Find(std::string_view name);
    static bool IsShown(std::string_view name) { return Find(name).IsActiveInHierarchy(); }
    static std::string TextOf(std::string_view name) { return TextOf(Find(name)); }
    static std::string TextOf(const Node& node);

    // The positions of the menu backdrops that are showing.
    static std::vector<int> ShownBackdrops();
};

}  // namespace gm
