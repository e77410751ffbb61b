#pragma once

#include <string>
#include <string_view>

namespace gm::Utf8 {

// Takes the first character off a text that is not empty. A malformed byte reads as U+FFFD.
char32_t Take(std::string_view& text);
void Append(std::string& text, char32_t character);
// With accents joined to their letters, which is how the fonts hold them.
std::string Composed(const std::string& text);

}  // namespace gm::Utf8
