#pragma once

#include <string>

namespace gm {

// The baked assets: beside the program in a build folder, under share/ once it is installed.
std::string FindAssetsFolder();
// Where this user's progress is kept, as a rule ~/.local/share/galemask.
std::string UsualDataFolder();

}  // namespace gm
