/*
 * Pins down what the JSON reader accepts and how the writer puts it back. Most cases go through
 * Reread, which reads a text and writes the result, so one string shows both halves. Slips in the
 * text are forgiven, but a broken structure makes the whole result null.
 */
#include "core/utility/JSONUtility.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace gm {
namespace {

std::string Reread(std::string_view text) { return JSONUtility::Serialize(JSONUtility::Deserialize(text)); }

TEST(JSONUtility, WritesWhatItReadAsCompactAscii) {
    const auto text = R"({"z":[1,2.5,true,null],"b":"say \"caf\u00e9\"\n\ud83d\ude00"})";
    const auto value = JSONUtility::Deserialize(text);
    EXPECT_TRUE(value["z"][0].is_number_integer());
    EXPECT_TRUE(value["z"][1].is_number_float());
    EXPECT_EQ(value["b"], "say \"café\"\n😀");
    EXPECT_EQ(JSONUtility::Serialize(value), text);
}

TEST(JSONUtility, ForgivesSloppyText) {
    // A number without a point is read as an integer, and one that does not parse becomes 0, hence
    // 1e5. Of equal keys the last wins, an unknown escape vanishes with its letter, and half a
    // surrogate pair or a stray byte becomes U+FFFD.
    const std::pair<const char*, const char*> cases[] = {{" [1,,2] trailing", "[1,2]"},
                                                         {"1e5", "0"},
                                                         {"1.5x", "0"},
                                                         {R"({"a":1,"a":2,})", R"({"a":2})"},
                                                         {R"("a\qb)", R"("ab")"},
                                                         {R"("\ud800")", R"("\ufffd")"},
                                                         {"\"\xff\"", R"("\ufffd")"}};
    for (auto [text, read] : cases) EXPECT_EQ(Reread(text), read) << text;
}

// Found by fuzzing: a real that is written in exponent form read back as the integer 0.
TEST(JSONUtility, RealsReadBackAsTheSameReals) {
    for (auto text : {"99999999999999999999999999999999999999999999999999999999980.", "0.0000001", "-2.5e300"}) {
        const std::string written = Reread(text);
        EXPECT_TRUE(JSONUtility::Deserialize(written).is_number_float()) << written;
        EXPECT_EQ(Reread(written), written);
    }
    // Negative zero is the exception: it is written without a point.
    EXPECT_EQ(Reread("-0."), "-0");
}

TEST(JSONUtility, BrokenTextReadsAsNull) {
    // Nothing read before the break is kept: [1 gives null, not [1].
    for (auto text : {"", "nope", R"({"a" 1})", "[1", "[:", "[[:]]", R"(["\u12g4"])", R"("\u12)", R"("\u-123")", "{"})
        EXPECT_EQ(Reread(text), "null") << text;
    // The brackets balance, so only the depth is at fault. It must end in null, not in an
    // exhausted stack.
    EXPECT_EQ(Reread(std::string(500'000, '[') + std::string(500'000, ']')), "null");
}

}  // namespace
}  // namespace gm
