#pragma once

#include <string>
#include <string_view>

namespace gm {

// Checksums, key codes and JSON escapes are defined on 16-bit code units, while texts are held as UTF-8.
// Whatever is malformed becomes the replacement character.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view units);

}  // namespace gm
