/*
 * Pins down the arithmetic and edge cases of small value types: seeded random draws, integer
 * ranges, grid areas, unordered pairs, two-level maps and the text checksum. The random numbers
 * are fixed, since a keyed or seeded draw has to give the same result every time. Each test stands
 * alone and builds its own values.
 */
#include <gmock/gmock.h>

#include "core/utility/Area.h"
#include "core/utility/MultiKeyDictionary.h"
#include "core/utility/Pair.h"
#include "core/utility/URandom.h"
#include "core/utility/Utils.h"

namespace gm {
namespace {

using testing::ElementsAre;

TEST(URandom, UnkeyedDrawsFollowTheSeed) {
    URandom random(0);
    // The draw is the new state divided by 2^32: 1013904223 / 4294967296 is about 0.23606797.
    EXPECT_EQ(random.Value(), 0.23606797f);
    EXPECT_EQ(random.last(), 1013904223);
    EXPECT_EQ(random.Value(), 0.27856690f);
    EXPECT_EQ(random.last(), 1196435762);
}

TEST(URandom, KeyedDrawsRepeatAndLeaveTheStateAlone) {
    URandom random(12);
    EXPECT_EQ(URandom::GetCode("a"), 1539594322);
    EXPECT_EQ(random.Seed("a"), 1853150551);
    EXPECT_EQ(random.Value("a"), 0.43147025f);
    // Draws with a key are worked out from seed and key alone, so they do not shift the unkeyed
    // sequence.
    EXPECT_EQ(random.last(), 12);
}

TEST(URandom, IntegerRangesIncludeBothBoundsAndNeverPassThem) {
    constexpr int DrawsExactlyOne = 653637408;
    EXPECT_EQ(URandom(DrawsExactlyOne).Value(), 1);
    // Ranges may be given in either order. A draw of exactly 1 over the five integers from 3 would
    // scale to 3 + 5 = 8, so the result has to be held at 7.
    EXPECT_EQ(URandom(DrawsExactlyOne).Range(7, 3), 7);
    EXPECT_EQ(URandom(0).Range(0, 2), 0);
}

TEST(URandom, PicksByProbabilityAndDrawsOnlyWhenThereIsAChoice) {
    const std::vector<URandom::Event<char>> events{{'a', 1}, {'b', 3}};
    URandom random(0);
    EXPECT_EQ(random.ValueByProbability<char>({}), std::nullopt);
    EXPECT_EQ(random.ValueByProbability<char>({{'c', 0}}), 'c');
    // The draws 0.236 and 0.279 scaled by the sum 4 give 0.94 and 1.11, on either side of a's
    // share of 1. They are the seed's first two, so the calls above drew nothing.
    EXPECT_EQ(random.ValueByProbability(events), 'a');
    EXPECT_EQ(random.ValueByProbability(events), 'b');
    // The draw scales the sum itself, so a negative sum can pick nothing.
    EXPECT_EQ(URandom(0).ValueByProbability<char>({{'a', -1}, {'b', -3}}), std::nullopt);
}

TEST(URandom, WeighsElementsAndRefusesANullWeight) {
    const std::vector<int> weights{1, 3};
    EXPECT_EQ(URandom(0).ValueByWeight(weights, [](int w) { return float(w); }), 1);
    // The empty list is noticed before the missing function, which is refused only when there is
    // something to weigh.
    EXPECT_EQ(URandom(0).ValueByWeight(std::vector<int>{}, std::function<float(int)>{}), std::nullopt);
    EXPECT_THROW(URandom(0).ValueByWeight(weights, std::function<float(int)>{}), std::invalid_argument);
}

TEST(IntRange, ParsesEnumeratesAndRoundsHalvesToEven) {
    const auto range = IntRange::Parse("x(7,3)y");
    EXPECT_EQ(range.ToString(), "(7,3)");
    EXPECT_THAT(std::vector<int>(range.begin(), range.end()), ElementsAre(3, 4, 5, 6, 7));
    const IntRange only(-4);
    EXPECT_THAT(std::vector<int>(only.begin(), only.end()), ElementsAre(-4));
    // An eighth of the way from 7 to 3 is 6.5, which rounds to the even 6. Positions past 1 stop
    // at the second bound.
    EXPECT_EQ(range.Lerp(0.125f), 6);
    EXPECT_EQ(range.Lerp(9), 3);
    // A minus sign, a space or a number too large for int is refused; the standard conversion
    // errors derive from std::logic_error.
    for (auto text : {"(-1,2)", "(1, 2)", "(1,99999999999)"}) EXPECT_THROW(IntRange::Parse(text), std::logic_error);
}

TEST(Area, ItsEdgesBelongToIt) {
    const area cells{{0, 0}, {2, 3}};
    EXPECT_EQ(cells.GetPoints(), (std::vector<int2>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}));
    // The size defaults to one cell, and (1, 2) is the last cell of the area.
    EXPECT_TRUE(cells.IsItInclude(area{{1, 2}}));
    EXPECT_FALSE(cells.IsItInclude(area{{1, 2}, {5, 5}}));
    EXPECT_TRUE(cells.IsItIntersect({{1, 2}, {5, 5}}));
    EXPECT_FALSE(cells.IsItIntersect({{2, 2}, {5, 5}}));
    EXPECT_EQ(area{}.ToString(), "position:(0, 0) size:(1, 1)");
}

TEST(Pair, IgnoresOrder) {
    const Pair<int> pair{1, 2}, swapped{2, 1}, other{1, 1};
    EXPECT_EQ(pair, swapped);
    EXPECT_NE(pair, other);
    EXPECT_EQ(std::hash<Pair<int>>{}(pair), std::hash<Pair<int>>{}(swapped));
}

TEST(MultiKeyDictionary, AskingMakesNothing) {
    MultiKeyDictionary<int, int, char> map;
    map[1][2] = 'x';
    EXPECT_TRUE(map.ContainsKey(1, 2));
    EXPECT_FALSE(map.ContainsKey(2, 1));
    // Asking for a missing key gives an empty map without inserting one, so the size stays 1.
    EXPECT_TRUE(Utils::Get(map, 3).empty());
    EXPECT_EQ(map.size(), 1u);
}

TEST(CheckSum, WeighsCharactersByPositionAndWrapsEachTerm) {
    EXPECT_EQ(Utils::CheckSum(""), 0);
    EXPECT_EQ(Utils::CheckSum("abc"), 49202);
    // The second term passes the 32-bit limit of 2147483647 and wraps: 2147614722 - 4294967296 =
    // -2147352574.
    EXPECT_EQ(Utils::CheckSum("\u8000\u8000"), 32769.0 - 2147352574.0);
}

}  // namespace
}  // namespace gm
