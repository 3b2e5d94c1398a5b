#include "tests/support/ticket_games.h"

namespace zelvane::test {
namespace {

class DrawCycleTest : public testing::WithParamInterface<GameCase>, public TicketGameTest {
protected:
    DrawCycleTest() : TicketGameTest(GetParam()) {}
};

TEST_P(DrawCycleTest, RestartsOnTheLastFrameOfTheSpin) {
    enter();
    start_spin(win_reply(game.result));

    pass_frames(game.spin_frames - 1);
    EXPECT_EQ(pending("start"), 0);
    pass_frames(1);
    EXPECT_EQ(pending("start"), 1);
}

INSTANTIATE_TEST_SUITE_P(Games, DrawCycleTest,
                         testing::Values(two_digit_game, sixteen_card_game, fifty_two_card_game,
                                         three_digit_game, twelve_card_game, ten_number_game),
                         [](const auto& game) { return game.param.name; });

} // namespace
} // namespace zelvane::test
