/*
 * Recognises a colour tag at the front of a text and cuts it off. A whole text is scanned by
 * trying Take at each position and moving on by one byte where no tag stands.
 */
#include "engine/text/ColorTag.h"

#include <charconv>

namespace gm {
namespace {

constexpr std::string_view Opening = "<color=#", Closing = "</color>";

std::optional<ColorTag> TagAt(std::string_view text) {
    if (text.starts_with(Closing)) return ColorTag{Closing};
    if (!text.starts_with(Opening)) return std::nullopt;
    unsigned value = 0;
    // Parsing stops at the first character that is no hex digit, so the count tells the forms
    // apart: ff8000 has 6, ff800080 has 8 and an alpha of 128/255. Longer runs are passed over
    // whole, and the count rejects them.
    const size_t end = std::from_chars(text.begin() + Opening.size(), text.end(), value, 16).ptr - text.begin();
    const size_t digits = end - Opening.size();
    if (!text.substr(end).starts_with('>') || (digits != 6 && digits != 8)) return std::nullopt;
    return ColorTag{text.substr(0, end + 1),
                    digits == 6 ? Color::Hex(value) : Color::Hex(value >> 8, (value & 255) / 255.f)};
}

}  // namespace

std::optional<ColorTag> ColorTag::Take(std::string_view& text) {
    const auto tag = TagAt(text);
    if (tag) text.remove_prefix(tag->text.size());
    return tag;
}

std::string ColorTag::RemoveAll(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        if (Take(text)) continue;
        // Going byte by byte cannot split a character wrongly, as no byte inside a multi-byte
        // UTF-8 character equals '<'.
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

}  // namespace gm
