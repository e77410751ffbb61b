/*
 * Looks a text up by its key, turns written line breaks into real ones, applies the letter case
 * and shows the result.
 */
#include "engine/ui/LocalizeMono.h"

#include "engine/text/Localization.h"
#include "engine/text/StringExtensions.h"
#include "engine/ui/Text.h"

namespace gm {
namespace {

std::string WithLineBreaks(std::string text) {
    // The search goes on from the break just put in, which cannot match again.
    for (size_t at = 0; (at = text.find("\\n", at)) != text.npos;) text.replace(at, 2, "\n");
    return text;
}

std::string InCase(const std::string& text, LocalizeMono::TypeText rule) {
    using enum LocalizeMono::TypeText;
    switch (rule) {
        case abc: return StringExtensions::ToLower(text);
        case ABC: return StringExtensions::ToUpper(text);
        case Abc: return text.empty() ? text : StringExtensions::FirstCharToUpper(text);
        case AbcAbc: return StringExtensions::ToTitleCase(text);
        default: return text;
    }
}

}  // namespace

void LocalizeMono::OnShow() const {
    if (!textsLocalize) return;
    const std::string& text = Localization::Get(key);
    // Breaks are replaced before the case changes, since a capital N after the backslash would no
    // longer be found.
    textsLocalize->Show(InCase(isNewLine ? WithLineBreaks(text) : text, typeText));
}

}  // namespace gm
