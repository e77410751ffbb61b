#include "core/utility/Utils.h"

#include <cstdint>

#include "core/utility/Utf16.h"

namespace gm::Utils {

double CheckSum(std::string_view text) {
    double sum = 0;
    std::uint32_t previous = 0, position = 0;
    for (const std::uint32_t code : ToUtf16(text)) {
        // Each term wraps around as a signed 32-bit number.
        sum += static_cast<std::int32_t>((previous + 1) * ++position * (code + 1));
        previous = code;
    }
    return sum;
}

}  // namespace gm::Utils
