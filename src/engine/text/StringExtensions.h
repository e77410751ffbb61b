#pragma once

#include <string>
#include <string_view>

// Letter case for UTF-8 texts. Colour tags pass through unchanged, and do not count as letters.
namespace gm::StringExtensions {

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
// Throws std::invalid_argument for an empty text.
std::string FirstCharToUpper(std::string_view input);
// Lower case, but for the first letter of each word.
std::string ToTitleCase(std::string_view text);

}  // namespace gm::StringExtensions
