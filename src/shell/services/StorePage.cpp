/*
 * Builds a market link from an app's id, escaping it byte by byte, and has the platform open it.
 */
#include "shell/services/StorePage.h"

#include <fmt/core.h>

#include <cctype>

#include "engine/services/DeviceServices.h"
#include "engine/services/Platform.h"

namespace gm {

void OpenStorePage(std::string_view storeId) {
    std::string link = "market://details?id=";
    for (const char letter : storeId) {
        // A negative char would be undefined behaviour in isalnum and would not format as two hex
        // digits. A space becomes %20 and an ampersand %26.
        const auto byte = static_cast<unsigned char>(letter);
        const bool plain = (byte < 128 && std::isalnum(byte)) || std::string_view("-._~").find(letter) != storeId.npos;
        link += plain ? std::string(1, letter) : fmt::format("%{:02X}", byte);
    }
    Platform::I().Apps().OpenLink(link);
}

}  // namespace gm
