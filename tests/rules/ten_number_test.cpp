/*
 * Checks the ten number wheel game through its stakes, its row and double buttons, the previous
 * bet, the spin, and the strip of past results. The tests work on the shown state: board() gives
 * the stakes by spot, sounds_of() what a control plays, and the texts give the balance, total and
 * messages. Amounts are chosen so that a balance or a spot maximum of 5000 is met exactly or just
 * missed. For the wheel, frames are counted from start_spin(), and the spin is over at frame 267.
 */
#include <cmath>

#include "tests/support/wheel_games.h"

namespace zelvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* top_up = "Please top-up your account";

QString spot(int number) {
    return numbered("fortune_bet", number);
}

// Five is the coin in use until another is chosen, so this is the board after one press on each of
// these spots.
Shown fives_on(const std::vector<int>& numbers) {
    Shown stakes;
    for (const int number : numbers) {
        stakes[spot(number)] = 5;
    }
    return stakes;
}

class TenNumberTest : public WheelGameTest {
protected:
    TenNumberTest() : WheelGameTest(ten_number_wheel()) {}

    bool info_window_opens() const {
        // Tells whether the window is on show after the press, not whether this press opened it.
        press(game.info_button);
        return visible(game.info_window);
    }
};

TEST_F(TenNumberTest, ACoinIsChosenByAClickAndATicketIsTenStakes) {
    visit();
    // A press without the click does not choose the coin, so spot 1 below still receives 5 and not
    // 500.
    press("fortune_coin_500");
    EXPECT_THAT(sounds_of(spot(1)), ElementsAre("clicksnd"));
    EXPECT_THAT(sounds_of("fortune_coin_10"), ElementsAre("coin_click_snd"));
    press(spot(4));
    stake(spot(7), 50);
    stake(spot(8), 100);
    stake(spot(9), 500);
    EXPECT_EQ(state(spot(4)), 5);
    heard();

    EXPECT_EQ(buy()["bet_values"], "[0,5,0,0,10,0,0,50,100,500]");
    EXPECT_THAT(heard(), ElementsAre("clicksnd", "got_my_ticket"));
    EXPECT_EQ(text(game.info_line), "Your Bet has been Accepted and id is : 77");
    EXPECT_EQ(state(spot(4)), 1);
    EXPECT_EQ(text(game.total_text), "");
}

TEST_F(TenNumberTest, OddAndEvenStakeInRisingOrderWithOneClick) {
    // Even costs 5 * 5 = 25 and leaves 15, which pays for 1, 3 and 5. The row then stops at 7 with
    // the top-up message.
    visit(40);
    EXPECT_THAT(sounds_of("even_btn"), ElementsAre("clicksnd"));
    EXPECT_EQ(board(), fives_on({0, 2, 4, 6, 8}));
    EXPECT_EQ(text(game.info_line), "");

    press("odd_btn");
    EXPECT_EQ(board(), fives_on({0, 2, 4, 6, 8, 1, 3, 5}));
    EXPECT_EQ(text(game.info_line), top_up);
}

TEST_F(TenNumberTest, FullSpotsAreSkippedWithoutAWord) {
    visit(30000);
    choose_coin(500);
    // Ten presses of 500 bring each of the five odd spots to its maximum of 5000, for 25000 in
    // all. The remaining 5000 rule out the balance as the reason for the refusals below.
    for (int i = 0; i < 10; ++i) {
        press("odd_btn");
    }
    choose_coin(5);
    // A message left over from before shows whether the presses clear the line, as they write
    // nothing of their own.
    type(game.info_line, "an earlier message");

    EXPECT_THAT(sounds_of(spot(9)), IsEmpty());
    EXPECT_THAT(sounds_of("odd_btn"), ElementsAre("clicksnd"));
    EXPECT_EQ(text(game.info_line), "");
    EXPECT_EQ(text(game.total_text), "25000");
    EXPECT_EQ(board()[spot(9)], 5000);
}

TEST_F(TenNumberTest, DoublesWithABalanceThatJustCoversTheTotal) {
    // After the stake of 100 only 99.99 is left, one cent short of doubling.
    visit(199.99);
    stake(spot(3), 100);
    EXPECT_THAT(sounds_of("fortune_double_bet"), IsEmpty());
    EXPECT_EQ(text(game.info_line), top_up);
    EXPECT_EQ(text(game.total_text), "100");

    // The stakes are 2500 and 2505, and the 5005 left over equals their total. Spot 4 would reach
    // 5010 and is skipped, so only 2500 is taken and 2505 remains.
    visit(2 * 5005);
    stake(spot(3), 500, 5);
    stake(spot(4), 500, 5);
    stake(spot(4), 5);
    EXPECT_THAT(sounds_of("fortune_double_bet"), ElementsAre("clicksnd"));
    EXPECT_EQ(board(), (Shown{{spot(3), 5000}, {spot(4), 2505}}));
    EXPECT_EQ(text(game.balance_text), "2505.00");
}

TEST_F(TenNumberTest, OnlyClearTakesStakesBackAndAnEmptyBoardMakesNoSound) {
    visit();
    EXPECT_EQ(text(game.total_text), "");
    for (const char* button :
         {"clear_btn", "fortune_double_bet", "fortune_previous_btn", "buy_btn"}) {
        EXPECT_THAT(sounds_of(button), IsEmpty()) << button;
    }

    press(spot(0));
    // In this game a right click does not take a coin back; the total stays at 5.
    right_click(spot(0));
    EXPECT_EQ(text(game.total_text), "5");

    EXPECT_THAT(sounds_of("clear_btn"), ElementsAre("clicksnd"));
    EXPECT_EQ(text(game.total_text), "");
    EXPECT_EQ(text(game.balance_text), "1000.00");
}

TEST_F(TenNumberTest, ThePreviousBetNeedsAnEmptyBoardAndTheBalance) {
    // The odd row costs 25. After two purchases 60 has become 10, so the last attempt fails for
    // want of balance, while the first one fails because spot 0 is staked.
    visit(60);
    press("odd_btn");
    buy();
    press(spot(0));
    type(game.info_line, "an earlier message");
    EXPECT_THAT(sounds_of(game.previous_button), IsEmpty());
    EXPECT_EQ(text(game.info_line), "");

    press(names.clear);
    EXPECT_THAT(sounds_of(game.previous_button), ElementsAre("clicksnd"));
    EXPECT_EQ(board(), fives_on({1, 3, 5, 7, 9}));

    buy();
    tap(game.previous_button);
    EXPECT_THAT(board(), IsEmpty());
    EXPECT_EQ(text(game.info_line), top_up);
}

TEST_F(TenNumberTest, EveryNumberEndsUnderThePointerWithoutASnapToItsRestAngle) {
    // On entry some numbers rest a degree away from where a spin ends, for example 1 at -35, which
    // is 325, against 324. The spin must stay at its own end angle.
    constexpr std::array rest{36, -35, -108, -179, 109, 1, -72, -144, 145, 73};
    constexpr std::array end{36, 324, 252, 180, 108, 0, 288, 216, 144, 72};
    for (int number = 0; number < 10; ++number) {
        SCOPED_TRACE(number);
        visit(1000, 6, {{"win_position", number}});
        EXPECT_EQ(rotation("fortune_wheel"), rest[number]);

        start_spin(win_reply(number));
        pass_frames(146);
        // The wheel turns 15 degrees a frame, so 146 frames add 2190, whatever the number.
        EXPECT_EQ(seen(rotation("fortune_wheel")), seen(15 + 2190));

        pass_frames(121);
        // The remainder is the distance to the nearest whole turn, so extra turns do not count and
        // an angle just below 360 passes as close to 0.
        EXPECT_NEAR(std::remainder(rotation("fortune_wheel") - end[number], 360), 0, 1e-6);
        EXPECT_EQ(under_pointer("fortune_wheel"), number);
        EXPECT_EQ(text("singleCenter.winTxt"), QString::number(number));
    }
}

TEST_F(TenNumberTest, TheCentreAndThePopupOutlastAPurchase) {
    visit();
    EXPECT_FALSE(visible("singleCenter"));
    play_draw(win_reply(3, 45, 4));
    next_draw();
    press(spot(0));
    buy();
    EXPECT_TRUE(visible(names.win_popup));
    EXPECT_TRUE(visible("singleCenter"));
    EXPECT_EQ(state("singleCenter"), 4);
    EXPECT_FALSE(visible("singleTavrin"));

    // Only the new spin puts the result away, swapping the centre clip for the other one and
    // emptying the message.
    start_spin(win_reply(3));
    EXPECT_FALSE(visible("singleCenter"));
    EXPECT_TRUE(visible("singleTavrin"));
    EXPECT_EQ(text(game.info_line), "");
}

TEST_F(TenNumberTest, TheClosingSecondEmptiesTheWinText) {
    visit();
    play_draw(win_reply(3, 45));
    // One second above the closing second, so that the single tick below is the one under test.
    next_draw(11);

    pass_seconds(1);

    EXPECT_EQ(text(names.win), "");
}

TEST_F(TenNumberTest, TheLastTenSecondsShutTheInfoWindowUntilTheWheelStops) {
    // An entry at 8 seconds still lets the window open; the first tick inside the last ten seconds
    // is what shuts it.
    for (const int seconds_left : {11, 8}) {
        SCOPED_TRACE(seconds_left);
        visit(1000, seconds_left);
        EXPECT_TRUE(info_window_opens());
        pass_seconds(1);
        EXPECT_FALSE(info_window_opens());

        start_spin(win_reply(3));
        // One frame before the end of the spin the window is still shut.
        pass_frames(266);
        EXPECT_FALSE(info_window_opens());
        pass_frames(1);
        EXPECT_TRUE(info_window_opens());
    }
}

TEST_F(TenNumberTest, AStripSlotWithoutAnEntryKeepsItsNumberAndLosesItsTime) {
    // A box state is the number plus one, so 9 shows as 10 and 0 as 1, which keeps 0 apart from a
    // blank box.
    const QJsonArray numbers{9, 8, 7, 6, 5, 4, 3, 2, 0, 1};
    visit(1000, 50,
          {{"history", numbers},
           {"fortune_history_time", QJsonArray::fromStringList(QStringList(10, "10:00"))}});
    EXPECT_EQ(state("history_box_0"), 10);
    EXPECT_EQ(state("history_box_8"), 1);
    EXPECT_FALSE(placed("history_box_8").blank());
    EXPECT_EQ(text("hst_9"), "1");
    EXPECT_EQ(text("hst_time_9"), "10:00");

    play_draw(win_reply(3));
    // Three cases follow: slot 0 gets a new entry, slot 1 gets an impossible number and goes
    // blank, and slot 2 has no entry, so it keeps its 7 but loses its time.
    next_draw(50,
              {{"history", QJsonArray{"3", 10}}, {"fortune_history_time", QJsonArray{"10:01"}}});
    EXPECT_EQ(text("hst_0"), "3");
    EXPECT_EQ(text("hst_time_0"), "10:01");
    EXPECT_EQ(text("hst_1"), "") << "there is no number 10";
    EXPECT_TRUE(placed("history_box_1").blank());
    EXPECT_EQ(text("hst_2"), "7");
    EXPECT_EQ(state("history_box_2"), 8);
    EXPECT_EQ(text("hst_time_2"), "");
}

} // namespace
} // namespace zelvane::test
