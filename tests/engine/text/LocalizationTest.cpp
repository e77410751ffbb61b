/*
 * Checks the game's texts in every language, the filling of their placeholders and the changing of
 * letter case. The first two tests walk through all the keys, so a new text is covered without
 * touching them. The chosen language is shared state that the second test changes, while the first
 * one names the language in each request and does not depend on it.
 */
#include "engine/text/Localization.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/text/Font.h"
#include "engine/text/StringExtensions.h"
#include "engine/text/Utf8.h"

namespace gm {
namespace {

using namespace StringExtensions;

// Keeps the braces and drops order and repeats: "{1} of {0}, {0}" gives {0} and {1}. A translation
// may therefore reorder its placeholders, but not lose or add one.
std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> found;
    for (size_t at = 0; (at = text.find('{', at)) != text.npos; ++at)
        found.insert(text.substr(at, text.find('}', at) + 1 - at));
    return found;
}

// Take shortens the rest by one letter, which ends the loop. A letter that two fonts lack is
// listed twice; an empty result means that all three fonts have everything. Line breaks need no
// glyph.
std::string LettersThatAFontLacks(const std::string& text) {
    std::string lacking;
    for (std::string_view rest = text; !rest.empty();) {
        const char32_t letter = Utf8::Take(rest);
        for (const FontName font : {FontName::Title, FontName::Label, FontName::Body})
            if (letter != U'\n' && !Font::Get(font).Has(letter)) Utf8::Append(lacking, letter);
    }
    return lacking;
}

TEST(Localization, EveryTextCanBeShownInEveryLanguage) {
    // With no keys the loop below would pass without checking anything.
    ASSERT_FALSE(Localization::Keys().empty());
    EXPECT_EQ(Log::Errors(), std::vector<std::string>());
    for (const std::string& key : Localization::Keys()) {
        for (const Language language : Localization::Languages) {
            SCOPED_TRACE(key + " in " + NameOf(language));
            const std::string& text = Localization::Translation(key, language);
            EXPECT_NE(text, "");
            EXPECT_EQ(Placeholders(text), Placeholders(Localization::Translation(key, Language::English)));
            // Changing case can bring in letters that the text itself lacks, such as Đ from đ, so
            // both forms are checked too.
            EXPECT_EQ(LettersThatAFontLacks(text + ToUpper(text) + ToLower(text)), "");
        }
    }
}

TEST(Localization, FormatFillsThePlaceholdersOfEveryText) {
    for (const Language language : {Language::VietNam, Language::Indo, Language::English}) {
        Localization::SetLanguage(language);
        for (const std::string& key : Localization::Keys()) {
            const std::string filled = Localization::Format(key, 987, "b", "c", "d", "e", "f");
            EXPECT_TRUE(Placeholders(filled).empty()) << filled;
            // The number stands out from the other arguments, so finding it shows that the first
            // argument went to {0}, and only where the text asks for it.
            EXPECT_EQ(filled.find("987") != filled.npos, Placeholders(Localization::Get(key)).contains("{0}"))
                << filled;
        }
    }
}

TEST(Localization, AnUnknownKeyIsLoggedOnceAndShownAsItIs) {
    // Compares with the count so far, since other tests may have logged errors. Get adds one;
    // Format with the same key adds none.
    const size_t before = Log::Errors().size();
    EXPECT_EQ(Localization::Get("No.Text"), "No.Text");
    EXPECT_EQ(Localization::Format("No.Text", 1), "No.Text");
    EXPECT_EQ(Log::Errors().size(), before + 1);
}

TEST(StringExtensions, ChangeTheCaseOfAccentedLettersButNotOfTags) {
    EXPECT_EQ(ToTitleCase("hELLO wORLD"), "Hello World");
    // A hyphen starts a new word, but an apostrophe or a digit does not.
    EXPECT_EQ(ToTitleCase("don't ĐẤU-trường 2ND"), "Don't Đấu-Trường 2nd");
    // The unclosed "<a" at the end is no tag, so its letter changes like any other.
    EXPECT_EQ(ToUpper("thắng <color=#ffc93c>lớn</color> <a"), "THẮNG <color=#ffc93c>LỚN</color> <A");
    EXPECT_EQ(FirstCharToUpper("<color=#ffc93c>đá quý VIP"), "<color=#ffc93c>Đá quý VIP");
    EXPECT_THROW(FirstCharToUpper(""), std::invalid_argument);
}

}  // namespace
}  // namespace gm
