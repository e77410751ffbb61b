#include <gmock/gmock.h>

#include "store/gifts/OnlineGifts.h"

namespace gm {
namespace {

using enum OnlineGifts::ItemState;
using OnlineGifts::Day;

std::vector<OnlineGifts::ItemState> Plain(const Day& day) {
    std::vector<OnlineGifts::ItemState> states;
    states.reserve(OnlineGifts::GiftsPerDay);
    for (int row = 0; row < OnlineGifts::GiftsPerDay; ++row) states.push_back(OnlineGifts::PlainState(day, row));
    return states;
}

// Ten a day, as the main menu's badge counts them.
TEST(OnlineGifts, EachGiftWaitsForTheOneBeforeAndForFourMinutesOfPlay) {
    using testing::Each;
    using testing::ElementsAre;
    const auto Waits = WAIT_COUNTDOWN;
    EXPECT_THAT(Plain({-1, -1, 0, {}}),
                ElementsAre(TIMER_COUNTDOWN, Waits, Waits, Waits, Waits, Waits, Waits, Waits, Waits, Waits));
    EXPECT_THAT(Plain({-1, -1, 240, {}}),
                ElementsAre(WAIT_COLLECT, Waits, Waits, Waits, Waits, Waits, Waits, Waits, Waits, Waits));
    EXPECT_THAT(Plain({1, -1, 239, {}}),
                ElementsAre(COLLECTED, COLLECTED, TIMER_COUNTDOWN, Waits, Waits, Waits, Waits, Waits, Waits, Waits));
    EXPECT_THAT(Plain({8, -1, 900, {}}).back(), WAIT_COLLECT);
    EXPECT_THAT(Plain({9, -1, 900, {}}), Each(COLLECTED));
}

TEST(OnlineGifts, AVideoBonusFollowsItsGiftAndTheBonusBeforeIt) {
    using State = std::optional<OnlineGifts::ItemState>;
    const struct {
        Day day;
        std::vector<State> bonuses;
    } cases[] = {
        // Nothing taken: the first bonus counts down with its gift, the second waits, the rest are left alone.
        {{-1, -1, 10, {false, false, false}}, {TIMER_COUNTDOWN, WAIT_COUNTDOWN, {}}},
        // Its gift taken: the bonus is ready. The next waits for it, although its own gift is taken too.
        {{1, -1, 0, {false, false, false}}, {WAIT_COLLECT, WAIT_COUNTDOWN, {}}},
        {{1, 0, 0, {true, false, false}}, {COLLECTED, WAIT_COLLECT, WAIT_COUNTDOWN}},
        // More bonuses counted than gifts taken: a bonus follows its gift's state.
        {{0, 1, 0, {false, false, false}}, {COLLECTED, WAIT_COUNTDOWN, {}}},
        {{2, 2, 60, {true, true, true}}, {COLLECTED, COLLECTED, COLLECTED}},
    };
    for (const auto& [day, bonuses] : cases)
        EXPECT_EQ(OnlineGifts::VideoStates(day, static_cast<int>(bonuses.size())), bonuses) << day.lastGift;
}

}  // namespace
}  // namespace gm
