/*
 * Exercises the live game's betting board: placing and removing coins, random picks, doubling,
 * repeating the previous bet and sliding between the boards for one, two and three digits. Tests
 * tap controls and compare stakes, balance, bar totals and armed buttons, where money() gives the
 * balance left and then the total staked. The previous bet depends on the order of events, as a
 * board must be posted and a new countdown begun before it can be placed again.
 */
#include "tests/rules/live_test.h"

namespace zelvane::test {
namespace {

using testing::ElementsAre;

constexpr const char* top_up = "Please top-up your account";

class LiveBoardTest : public LiveTest {
protected:
    /// Plays the board that stands, and opens the next draw with this balance.
    void next_draw(double balance) {
        // The draw has to be played first, since that posts the board. The reply then sets the
        // balance, and the timer opens betting with it.
        play_draw();
        answer_init(balance);
        push(start_timer());
    }
    // The double total appears a second time on the single board, and the triple total on both the
    // single and the double board.
    QString copied_figures() const {
        return texts({"single_window.doubleBar.doubleBet.txt",
                      "single_window.tripleBar.tripleBet.txt",
                      "double_window.tripleBar.tripleBet.txt"});
    }
};

TEST_F(LiveBoardTest, EachKindStopsAtItsMaximumWithoutAWord) {
    enter(20000);
    choose(100);
    // With coins of 100 the limits are reached after 100, 10 and 1 taps, so the 101st goes beyond
    // each of them. The stakes come to 11100 of 20000, which rules out the balance as the limit.
    for (int coin = 0; coin < 101; ++coin) {
        for (const char* label : {"3", "05", "405"}) {
            tap(spot(label));
        }
    }
    EXPECT_EQ(stakes(), (Staked{{"3", 10000}, {"05", 1000}, {"405", 100}}));
    EXPECT_EQ(bar_figures("Bet"), "10000* 1000* 100*");
    EXPECT_EQ(copied_figures(), "1000 100 100");
    EXPECT_EQ(info_line(), "Place your chips");

    tap("triple90_clear_btn");
    EXPECT_EQ(money(), "20000.00 0");
    EXPECT_EQ(bar_figures("Bet"), "0 0 0");
    EXPECT_EQ(copied_figures().trimmed(), "");
}

TEST_F(LiveBoardTest, TheLastCoinGoesOnASpotButNotOnARowAndAsksForATopUp) {
    enter(2);
    // A row costs more than the balance of 2 and is refused silently. The single coin fits and
    // brings the balance to 0, which calls for the top-up at once.
    tap("double_window.tripple_row_0");
    EXPECT_EQ(info_line(), "Place your chips");

    tap(spot("3"));
    EXPECT_EQ(info_line(), top_up);
    tap(spot("4"));
    EXPECT_EQ(stakes(), (Staked{{"3", 2}}));
    EXPECT_THAT(heard(), ElementsAre("coin_sound"));
}

TEST_F(LiveBoardTest, ButtonsAreArmedStepByStep) {
    // Remove is disarmed while its mode is on, and choosing a coin or doubling ends that mode.
    // After doubling, the first tap on the spot takes a coin off and arms remove again, yet the
    // mode goes on: the next tap empties the board and does not add a coin.
    const std::vector<std::pair<QString, const char*>> steps{
        {"tripple_fun_coin_10", "info"},
        {spot("3"), "clear remove double info"},
        {"triple90_remove_btn", "clear double info"},
        {"tripple_fun_coin_5", "clear remove double info"},
        {"triple90_remove_btn", "clear double info"},
        {"triple90_double_btn", "clear remove double info"},
        {"triple90_remove_btn", "clear double info"},
        {spot("3"), "clear remove double info"},
        {spot("3"), "info"},
        {"double_window.dbleRand_5", "clear remove double info"},
        {"triple90_clear_btn", "info"}};
    arrive();
    EXPECT_EQ(armed_buttons(), "");
    answer_init();
    push(initial_start(20));
    for (int step = 0; const auto& [control, armed] : steps) {
        tap(control);
        EXPECT_EQ(armed_buttons(), armed) << "step " << step++;
    }
}

TEST_F(LiveBoardTest, CoinsComeBackLastFirstAndTheLastOneSelectsCoinTwo) {
    enter();
    stake("45", {2, 10, 5});
    tap("triple90_remove_btn");
    EXPECT_EQ(lit_coin(), 0);
    heard();
    // The coins 2, 10 and 5 return in reverse: 983 + 5 = 988, then 998, then 1000. Emptying the
    // board ends the remove mode and selects coin 2, although 5 was the last one used.
    for (const char* left : {"988.00 12", "998.00 2", "1000.00 0"}) {
        tap(spot("45"));
        EXPECT_EQ(money(), left);
        EXPECT_THAT(heard(), ElementsAre("coin_sound", "clearsnd"));
    }
    EXPECT_EQ(bar_figures("Bet"), "0 0 0");
    EXPECT_EQ(lit_coin(), 2);
    tap(spot("45"));
    EXPECT_EQ(stakes(), (Staked{{"45", 2}}));
}

TEST_F(LiveBoardTest, ARowThatEmptiesTheBoardDoesNotGoOnToStakeItsRest) {
    enter();
    stake("241", {10});
    tap("triple90_remove_btn");
    // Taking the 10 off 241 empties the board and so ends the remove mode halfway through the row.
    // If the loop went on, the remaining spots would be staked with coin 2.
    tap(page(2) + ".tripple_row_4");
    EXPECT_EQ(money(), "1000.00 0");
}

TEST_F(LiveBoardTest, TabsMarkTheStakedPagesWhenOneIsTapped) {
    enter();
    stake("005", {2});
    stake("705", {2});
    // In this string 2 is the open page, 3 a staked page that is not open and 1 the rest. Page 7
    // holds a stake already but is marked only once a tab is tapped.
    EXPECT_EQ(tabs(), "2111111111");
    heard();
    tap(tab(4));
    EXPECT_EQ(tabs(), "3111211311");
    EXPECT_THAT(heard(), ElementsAre("clearsnd"));

    tap("triple90_clear_btn");
    EXPECT_EQ(tabs(), "1111211111");
}

TEST_F(LiveBoardTest, ARandomPickReplacesTheShownPageAndItsOldCoins) {
    enter();
    stake("3", {5});
    stake("400", {50});
    stake("477", {10});
    tap(tab(4));
    tap("triple90_remove_btn");
    heard();

    // A spot already picked is not picked again, so four zeros give 400 to 403, and 0.999 gives
    // 499.
    device.random.script = {0, 0, 0, 0, 0.999};
    tap("tripple_window.tripleRand_5");
    EXPECT_EQ(stakes(),
              (Staked{{"3", 5}, {"400", 10}, {"401", 10}, {"402", 10}, {"403", 10}, {"499", 10}}));
    EXPECT_THAT(heard(), ElementsAre("coin_sound"));

    // Only the new coin of 10 may come back from 400. The earlier 50 on it and the 10 on 477 were
    // refunded by the pick, so 1000 - 5 - 4 * 10 = 955 remains.
    tap("triple90_remove_btn");
    tap(spot("400"));
    tap(spot("400"));
    tap(spot("477"));
    EXPECT_EQ(money(), "955.00 45");
}

TEST_F(LiveBoardTest, ARandomPickStakesWhatTheBalanceAllows) {
    enter(7);
    choose(10);
    tap("double_window.dbleRand_75");
    EXPECT_EQ(armed_buttons(), "remove info");
    EXPECT_EQ(info_line(), top_up);

    // Three coins of 2 fit into a balance of 7, so the pick of five stops at three spots and
    // leaves 1.
    choose(2);
    tap("double_window.dbleRand_5");
    EXPECT_EQ(stakes().size(), 3);
    EXPECT_EQ(money(), "1.00 6");
}

TEST_F(LiveBoardTest, AShortBalanceDoublesSinglesFirstAndThenByEnding) {
    enter(100);
    for (const char* label : {"9", "904", "05", "005", "06", "106"}) {
        stake(label, {10});
    }
    // The six stakes leave 40, enough to double four of them. The single 9 goes first, then ending
    // 04 with 904, then ending 05 with 05 and 005, and nothing is left for ending 06.
    tap("triple90_double_btn");

    EXPECT_EQ(stakes(),
              (Staked{{"9", 20}, {"904", 20}, {"05", 20}, {"005", 20}, {"06", 10}, {"106", 10}}));
    EXPECT_EQ(bar_figures("Bet"), "20* 30* 50*");
    EXPECT_EQ(info_line(), top_up);
}

TEST_F(LiveBoardTest, ThePreviousBetRestoresTheLastPost) {
    enter();
    stake("3", {5, 5});
    stake("789", {50});
    next_draw(60);
    EXPECT_EQ(armed_buttons(), "previous info");
    EXPECT_FALSE(visible("triple90_double_btn"));
    EXPECT_EQ(lit_coin(), 50);

    tap("tripple90_previous_btn");
    EXPECT_EQ(stakes(), (Staked{{"3", 10}, {"789", 50}}));
    EXPECT_EQ(money(), "0.00 60");
    EXPECT_EQ(bar_figures("Bet"), "10* 0 50*");
    EXPECT_EQ(tabs(), "2111111311");
    EXPECT_EQ(armed_buttons(), "clear remove double info");
    EXPECT_TRUE(visible("triple90_double_btn"));

    // The restored bet was posted again and costs 60, so a balance of 59 leaves the previous
    // button unarmed.
    next_draw(59);
    EXPECT_EQ(armed_buttons(), "info");
}

TEST_F(LiveBoardTest, AnEmptyPostForgetsThePreviousBet) {
    enter();
    stake("3", {5});
    next_draw(995);
    next_draw(995);
    EXPECT_EQ(armed_buttons(), "info");
}

TEST_F(LiveBoardTest, ThePreviousBetWaitsForTheCountdownButNotForTheInitReply) {
    enter();
    stake("3", {10});
    play_draw();
    tap("tripple90_previous_btn");
    EXPECT_EQ(money(), "990.00 10");

    push(start_timer());
    // A countdown of 5 is already in the closing seconds, so the previous bet is refused until a
    // new timer starts.
    push(initial_start(5));
    tap("tripple90_previous_btn");
    EXPECT_EQ(money(), "990.00 0");

    push(start_timer());
    tap("tripple90_previous_btn");
    EXPECT_EQ(money(), "980.00 10");
    EXPECT_EQ(armed_buttons(), "clear remove double info");

    // The reply's 990 does not include the stake just restored, so 10 is deducted from it and
    // clearing gives the full 990 back.
    answer_init(990);
    EXPECT_EQ(money(), "980.00 10");
    tap("triple90_clear_btn");
    EXPECT_EQ(money(), "990.00 0");
}

TEST_F(LiveBoardTest, APreviousBetAboveTheBalanceAsksForATopUp) {
    enter(15);
    stake("3", {10});
    play_draw();
    push(start_timer());
    tap("tripple90_previous_btn");
    EXPECT_EQ(money(), "5.00 0");
    EXPECT_EQ(info_line(), top_up);
}

TEST_F(LiveBoardTest, BarsClickAndTheClosingSecondsSendTheirBoardOut) {
    const std::vector<std::pair<const char*, std::vector<double>>> steps{
        {"doubleBar", {-294.35, 550.65, -552.65}},
        {"singleBar", {217.65, -621.35, -552.65}},
        {"single_window.tripleBar", {-294.35, -621.35, 620.65}}};
    enter();
    // The figures are the places of the single, double and triple boards. The single board stands
    // at -438 on entry but at 217.65 when its bar brings it back.
    EXPECT_THAT(board_places(), ElementsAre(-438, -621.35, -552.65));
    for (const auto& [bar, places] : steps) {
        tap(bar);
        pass_seconds(1);
        EXPECT_EQ(board_places(), places) << bar;
        EXPECT_THAT(heard(), ElementsAre("coin_click_snd"));
    }
    // With the three seconds above this makes 16 of the 20, one second past the closing, by which
    // time the open board has slid out.
    pass_seconds(13);
    EXPECT_THAT(board_places(), ElementsAre(-294.35, -621.35, -552.65));
    EXPECT_FALSE(placed("tripleBar").armed());
}

TEST_F(LiveBoardTest, SpotsBarsAndBalanceAgreeOverRandomPresses) {
    const QStringList controls{"triple90_remove_btn",       "triple90_remove_btn",
                               "triple90_double_btn",       "triple90_clear_btn",
                               "double_window.dbleRand_15", "tripple_window.tripleRand_10"};
    enter(2500.5);
    // The fixed seed repeats the same presses on each run, and the loop ends at the first failure
    // so that later steps do not bury it.
    std::mt19937 chance(42);
    for (int step = 0; step < 600 && !HasFailure(); ++step) {
        tap(random_control(chance, controls));
        expect_books_to_balance(2500.5, {"singleBar.singleBet.txt", "doubleBar.doubleBet.txt",
                                         "tripleBar.tripleBet.txt"});
    }
}

} // namespace
} // namespace zelvane::test
