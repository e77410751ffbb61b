/*
 * Derives the asset and progress folders from where the program lies and from the user's
 * environment.
 */
#include "engine/window/Folders.h"

#include <cstdlib>
#include <filesystem>

namespace gm {

namespace fs = std::filesystem;

std::string FindAssetsFolder() {
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    // A program in /usr/bin looks in /usr/share/galemask/assets, whatever the working directory.
    const fs::path installed = programFolder.parent_path() / "share/galemask/assets";
    return fs::exists(installed) ? installed : programFolder / "assets";
}

std::string UsualDataFolder() {
    // A variable that is set but empty counts as missing.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "galemask";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/galemask";
    throw std::runtime_error("There is no home folder to keep progress in; name a folder with --data");
}

}  // namespace gm
