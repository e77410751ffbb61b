/*
 * Converts between UTF-8 and UTF-16 one code point at a time, splitting or joining surrogate pairs
 * on the way.
 */
#include "core/utility/Utf16.h"

#include <utf8proc.h>

namespace gm {
namespace {

constexpr int Replacement = 0xFFFD, HighSurrogate = 0xD800, LowSurrogate = 0xDC00, FirstPaired = 0x10000;

bool IsSurrogate(int unit, int kind) { return (unit & ~0x3FF) == kind; }

}  // namespace

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        utf8proc_int32_t code;
        const auto length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), text.size(), &code);
        // A malformed sequence drops one byte and decoding resumes at the next, so the loop moves
        // on at every turn.
        text.remove_prefix(length > 0 ? length : 1);
        if (length <= 0) code = Replacement;
        // U+1F600 becomes 0xD83D and 0xDE00: the high ten bits of 0xF600 go into the first unit
        // and the low ten into the second.
        if (code >= FirstPaired) {
            units += static_cast<char16_t>(HighSurrogate + ((code - FirstPaired) >> 10));
            code = LowSurrogate + (code & 0x3FF);
        }
        units += static_cast<char16_t>(code);
    }
    return units;
}

std::string ToUtf8(std::u16string_view units) {
    std::string text;
    for (size_t i = 0; i < units.size(); ++i) {
        int code = units[i];
        if (IsSurrogate(code, HighSurrogate) && i + 1 < units.size() && IsSurrogate(units[i + 1], LowSurrogate))
            code = FirstPaired + ((code - HighSurrogate) << 10) + (units[++i] - LowSurrogate);
        utf8proc_uint8_t bytes[4];
        // A surrogate left without its partner is not a valid code point and is replaced here.
        const auto length = utf8proc_encode_char(utf8proc_codepoint_valid(code) ? code : Replacement, bytes);
        text.append(bytes, bytes + length);
    }
    return text;
}

}  // namespace gm
