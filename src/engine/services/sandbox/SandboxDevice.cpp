/*
 * Answers from a settable list which apps are installed, and notes every link before handing it to
 * SDL.
 */
#include "engine/services/sandbox/SandboxDevice.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include <algorithm>

#include "engine/base/Log.h"

namespace gm {

bool SandboxDevice::IsInstalled(std::string_view packageId) const {
    return std::ranges::find(installedPackages, packageId) != installedPackages.end();
}

void SandboxDevice::OpenLink(const std::string& link) {
    links.push_back(link);
    // With opensLinks off the link is still noted above, but SDL is not called. SDL_OpenURL
    // returns 0 on success.
    if (opensLinks && SDL_OpenURL(link.c_str()) != 0) Log::Warning("{} cannot be opened: {}", link, SDL_GetError());
}

}  // namespace gm
