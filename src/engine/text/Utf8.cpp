/*
 * Reads and writes UTF-8 one code point at a time and joins accents to their letters, with
 * utf8proc doing the work.
 */
#include "engine/text/Utf8.h"

#include <utf8proc.h>

#include <cstdlib>
#include <memory>

namespace gm::Utf8 {

char32_t Take(std::string_view& text) {
    utf8proc_int32_t character = 0;
    const auto length =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &character);
    // An error comes back as a negative length. Dropping one byte then still moves the text on, so
    // a loop over it ends.
    text.remove_prefix(length > 0 ? length : 1);
    return length > 0 ? character : U'\uFFFD';
}

void Append(std::string& text, char32_t character) {
    utf8proc_uint8_t bytes[4];
    text.append(bytes, bytes + utf8proc_encode_char(character, bytes));
}

std::string Composed(const std::string& text) {
    const std::unique_ptr<utf8proc_uint8_t, void (*)(void*)> composed(
        utf8proc_NFC(reinterpret_cast<const utf8proc_uint8_t*>(text.c_str())), std::free);
    // utf8proc_NFC gives null for malformed UTF-8; the text then comes back unchanged.
    return composed ? reinterpret_cast<const char*>(composed.get()) : text;
}

}  // namespace gm::Utf8
