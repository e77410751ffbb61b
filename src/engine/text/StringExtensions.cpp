/*
 * Changes letter case one code point at a time. Mapped walks the text, copies tags as they are and
 * passes every other character to a function; the public functions differ in the one they hand it,
 * which may carry state along the text.
 */
#include "engine/text/StringExtensions.h"

#include <utf8proc.h>

#include <stdexcept>
#include <utility>

#include "engine/text/ColorTag.h"
#include "engine/text/Utf8.h"

namespace gm::StringExtensions {
namespace {

template <class Change>
std::string Mapped(std::string_view text, Change change) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        if (const auto tag = ColorTag::Take(text))
            result += tag->text;
        else
            Utf8::Append(result, change(Utf8::Take(text)));
    }
    return result;
}

bool IsPartOfWord(char32_t character) {
    const auto category = utf8proc_category(character);
    // The range runs over utf8proc's letters, marks and numbers. Marks count too, so a separate
    // combining accent does not end a word.
    const bool letterOrDigit = category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_NO;
    // Either apostrophe continues a word, so "don't" becomes "Don't" and not "Don'T".
    return letterOrDigit || character == U'\'' || character == U'’';
}

}  // namespace

std::string ToUpper(std::string_view text) { return Mapped(text, utf8proc_toupper); }

std::string ToLower(std::string_view text) { return Mapped(text, utf8proc_tolower); }

std::string FirstCharToUpper(std::string_view input) {
    if (input.empty()) throw std::invalid_argument("input cannot be empty");
    return Mapped(input, [first = true](char32_t character) mutable -> char32_t {
        return std::exchange(first, false) ? utf8proc_toupper(character) : character;
    });
}

std::string ToTitleCase(std::string_view text) {
    return Mapped(text, [inWord = false](char32_t character) mutable {
        // The exchange yields whether the previous character was part of a word, while storing the
        // answer for this one. In "3RD" the digit already opens the word, which gives "3rd".
        return std::exchange(inWord, IsPartOfWord(character)) ? utf8proc_tolower(character)
                                                              : utf8proc_totitle(character);
    });
}

}  // namespace gm::StringExtensions
