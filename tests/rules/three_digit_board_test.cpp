/*
 * Checks how the three boards of the three digit game take, return and repeat stakes. Spots are
 * named by their digits, so "3", "05" and "405" lie on the single, double and triple board, and
 * the triple board has ten pages chosen by tabs. Tests start with a known credit, act through taps
 * and right clicks, and compare stakes(), money() and the look of bars and buttons. The order of
 * the coins matters throughout, because a right click takes back the last coin of a spot and not a
 * fixed amount. The last test presses controls at random and checks that the sums still agree.
 */
#include "tests/rules/three_digit_test.h"

namespace zelvane::test {
namespace {

using testing::ElementsAre;

class ThreeDigitBoard : public ThreeDigitTest {
protected:
    /// The bet buttons that are on show and look enabled.
    QString lit_buttons() const {
        QStringList lit;
        for (const QString name : {"previous", "double", "clear", "remove", "buy", "info"}) {
            // The previous button has its own spelling of the prefix. A wrong path here would make
            // a button look unlit instead of misnamed.
            const QString path = (name == "previous" ? "tripple_" : "triple_") + name + "_btn";
            if (visible(path) && state(path) == 2) {
                lit.append(name);
            }
        }
        return lit.join(' ');
    }
};

TEST_F(ThreeDigitBoard, EachKindStopsAtItsMaximumWithoutAWord) {
    enter_with(20000);
    stake("405", {500, 50, 50, 1});
    // A coin that would pass the maximum is skipped and later ones still count: 500 + 100, then
    // 500 refused at 600, then four times 100 up to 1000.
    stake("05", {500, 100, 500, 100, 100, 100, 100, 1});
    stake("3", {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1});

    EXPECT_EQ(stakes(), (Staked{{"3", 10000}, {"05", 1000}, {"405", 100}}));
    EXPECT_EQ(money(), "8900.00 11100");
    // The six bars show one single total, two double totals and three triple totals.
    EXPECT_EQ(bar_texts("bet_txt"), "10000.00 1000.00 1000.00 100.00 100.00 100.00");
    EXPECT_EQ(info_line(), "Place your bets.");
}

TEST_F(ThreeDigitBoard, ASpotNeedsTheCoinCoveredButARowNeedsMore) {
    enter_with(10);
    choose(10);
    heard();
    // The balance equals the coin, which is enough for one spot but not to start a row.
    tap(double_board + ".tripple_row_4");
    EXPECT_THAT(heard(), ElementsAre());

    tap(spot("3"));
    tap(spot("4"));
    EXPECT_EQ(stakes(), (Staked{{"3", 10}}));
    EXPECT_THAT(heard(), ElementsAre("coin_click_snd"));
    EXPECT_EQ(info_line(), "Place your bets.");
}

TEST_F(ThreeDigitBoard, RowsAndColumnsStakeInOrderUntilTheBalanceRunsOut) {
    enter_with(35);
    choose(10);
    // Three coins of 10 leave 5, too little for a fourth. The column then places two coins of 2
    // and stops at 1.
    tap(page(2) + ".tripple_row_4");
    choose(2);
    tap(double_board + ".tripple_column_7");
    EXPECT_EQ(stakes(), (Staked{{"240", 10}, {"241", 10}, {"242", 10}, {"07", 2}, {"17", 2}}));
    EXPECT_EQ(state(page(2) + ".tripple_row_4"), 2);

    stake("241", {1});
    // Takes one coin from each spot of the row: 240 and 242 become empty, while 241 loses just the
    // 1 added last and keeps its 10.
    right_click(page(2) + ".tripple_row_4");
    EXPECT_EQ(stakes(), (Staked{{"241", 10}, {"07", 2}, {"17", 2}}));
    EXPECT_EQ(state(page(2) + ".tripple_row_4"), 1);

    tap("triple_clear_btn");
    EXPECT_EQ(money(), "35.00 0");
    EXPECT_EQ(state(double_board + ".tripple_column_7"), 1);
}

TEST_F(ThreeDigitBoard, CoinsComeBackLastFirstAndAnEmptyBoardSelectsCoinTwo) {
    enter_with(100);
    stake("45", {5, 10, 50});
    heard();
    right_click(spot("45"));
    EXPECT_THAT(heard(), ElementsAre("clicksnd", "clearsnd"));

    // In remove mode no coin is lit and a tap takes back instead of staking. The last coin of 50
    // is already gone, so the tap removes the 10 and leaves 5.
    tap("triple_remove_btn");
    EXPECT_EQ(lit_coin(), 0);
    tap(spot("45"));
    EXPECT_EQ(stakes(), (Staked{{"45", 5}}));
    EXPECT_EQ(lit_buttons(), "double clear buy info");

    // Row 4 contains spot 45, so this returns the final 5. The empty board ends remove mode and
    // lights coin 2.
    tap(double_board + ".tripple_row_4");
    EXPECT_EQ(money(), "100.00 0");
    EXPECT_EQ(lit_coin(), 2);
}

TEST_F(ThreeDigitBoard, ButtonsFollowTheStakesAndTheBalance) {
    enter_with(120);
    EXPECT_EQ(lit_buttons(), "info");
    // Stakes of 60 against a balance of 60 can just be doubled. One more coin makes it 61 against
    // 59, and the double button gives way to the previous button.
    stake("3", {50, 10});
    EXPECT_EQ(lit_buttons(), "double clear remove buy info");
    EXPECT_FALSE(visible("tripple_previous_btn"));
    stake("3", {1});
    EXPECT_EQ(lit_buttons(), "clear remove buy info");
    EXPECT_TRUE(visible("tripple_previous_btn"));
    right_click(spot("3"));

    // Until the answer arrives no button and no coin is lit.
    tap("triple_buy_btn");
    EXPECT_EQ(lit_buttons(), "");
    EXPECT_EQ(lit_coin(), 0);
    answer("bet", {{"status", true}});
    EXPECT_EQ(lit_buttons(), "previous info");

    tap("tripple_previous_btn");
    // This spends the last 60, so the previous bet can no longer be paid and its button goes dark.
    buy();
    EXPECT_EQ(lit_buttons(), "info");
}

TEST_F(ThreeDigitBoard, ARandomPickReplacesOnlyTheShownPage) {
    enter_with(1000);
    stake("3", {5});
    stake("789", {5});
    // Fills 490 to 499, which the pick must give back before it places its own stakes.
    tap(page(4) + ".tripple_row_9");
    tap(tab(4));
    choose(10);
    heard();

    // Each value picks from the spots still free, in rising order: 0 takes 400, the next 0 takes
    // 401, 0.999 the last one, 499, and 0.5 the middle of 402 to 498, which is 450.
    device.random.script = {0, 0, 0.999, 0.5, 0};
    tap(triple_board + ".tripRand_5");
    EXPECT_EQ(stakes(), (Staked{{"3", 5},
                                {"789", 5},
                                {"400", 10},
                                {"401", 10},
                                {"499", 10},
                                {"450", 10},
                                {"402", 10}}));
    EXPECT_EQ(state(page(4) + ".tripple_row_9"), 1);
    EXPECT_THAT(heard(), ElementsAre("coin_click_snd"));

    // A coin of 1000 is above the triple maximum of 100, so nothing is placed, yet the page has
    // been cleared and just the other 10 remain staked.
    choose(1000);
    tap(triple_board + ".tripRand_25");
    EXPECT_EQ(money(), "990.00 10");
}

TEST_F(ThreeDigitBoard, EachRandomPickStakesItsCount) {
    enter_with(500);
    for (const auto& [family, most] :
         {std::pair{double_board + ".dblRand_", 75}, std::pair{triple_board + ".tripRand_", 100}}) {
        for (const int count : {5, 10, 15, 20, 25, 50, most}) {
            tap(numbered(family, count));
            // Each pick replaces the one before it, so the board holds exactly this many. With 100
            // a whole page is filled, which works only if no spot is drawn twice.
            EXPECT_EQ(std::ssize(stakes()), count);
        }
        tap("triple_clear_btn");
    }
}

TEST_F(ThreeDigitBoard, ARandomPickEndsRemoveModeWithCoinsOfTwo) {
    enter_with(100);
    stake("3", {50});
    tap("triple_remove_btn");
    tap(double_board + ".dblRand_5");

    // Five picks at 2 each add 10 to the 50 already staked.
    EXPECT_EQ(money(), "40.00 60");
    EXPECT_EQ(lit_coin(), 2);
}

TEST_F(ThreeDigitBoard, ThePreviousBetRestoresEachStakeAsOneCoin) {
    enter_with(100);
    stake("3", {5, 5});
    stake("45", {10, 10});
    stake("789", {5});
    buy();
    tap(tab(2));

    tap("tripple_previous_btn");
    EXPECT_EQ(stakes(), (Staked{{"3", 10}, {"45", 20}, {"789", 5}}));
    EXPECT_EQ(bar_texts("bet_txt"), "10.00 20.00 20.00 5.00 5.00 5.00");
    // Restoring a stake on page 7 does not turn the pages; tab 2 stays selected.
    EXPECT_EQ(tabs(), "1121111111");
    // Two coins of 10 were bought, but the restored 20 is a single coin and goes back in one
    // click.
    right_click(spot("45"));
    EXPECT_EQ(money(), "50.00 15");
}

TEST_F(ThreeDigitBoard, TheDoubleBetSkipsWhatWouldPassItsMaximum) {
    enter_with(2000);
    stake("100", {50});
    stake("200", {50, 10});
    stake("45", {500, 100});
    stake("3", {2, 5});

    tap("triple_double_btn");
    // Doubling 600 or 60 would pass 1000 or 100, so these two stay as they are while the others
    // double.
    EXPECT_EQ(stakes(), (Staked{{"3", 14}, {"45", 600}, {"100", 100}, {"200", 60}}));
    // The doubling was added as one coin of 7, so taking it back leaves the first 7.
    right_click(spot("3"));
    EXPECT_EQ(stakes().at("3"), 7);
}

TEST_F(ThreeDigitBoard, BarsBringInOneBoardAtATime) {
    struct Step {
        const char* bar;
        std::vector<double> places;
        /// For each of the six bars its state, or a dash while it is hidden.
        const char* looks;
    };
    enter_with(100);
    for (const Step& step :
         std::vector<Step>{{"doubleBar", {-443, 550, -810}, "12---1"},
                           {"double_window2.tripleBar", {-443, -706, 620.65}, "11-2--"},
                           {"singleBar", {222, -706, -810}, "2-1-1-"},
                           {"single_window2.doubleBar", {-443, 550, -810}, "12---1"},
                           {"doubleBar", {-443, -706, -810}, "11-1--"}}) {
        tap(step.bar);
        pass_seconds(1);
        QString looks;
        for (const QString& bar : bars) {
            looks += visible(bar) ? plain_number(state(bar)) : "-";
        }
        EXPECT_EQ(board_places(), step.places) << step.bar;
        EXPECT_EQ(looks, step.looks) << step.bar;
    }
    EXPECT_THAT(heard(), ElementsAre());
}

TEST_F(ThreeDigitBoard, ClosingParksTheBoardsAndLeavesOnlyTheTabsWorking) {
    enter(13);
    tap("tripleBar");
    // Goes from 13 to 11 seconds, where betting closes. The bar pressed afterwards moves nothing,
    // but tab 7 still turns the page.
    pass_seconds(2);
    tap("singleBar");
    tap(tab(7));
    pass_seconds(1);

    EXPECT_THAT(board_places(), ElementsAre(-443, -706, -810));
    EXPECT_EQ(tabs(), "1111111211");
}

TEST_F(ThreeDigitBoard, SpotsBarsAndBalanceAgreeOverRandomPresses) {
    const QStringList controls{"triple_remove_btn",          "triple_double_btn",
                               "triple_clear_btn",           "tripple_previous_btn",
                               "tripple_fun_coin_500",       "double_window2.dblRand_15",
                               "tripple_window2.tripRand_10"};
    enter_with(2510.5);
    stake("405", {5, 5});
    // Gives the previous button a ticket to restore and leaves 2500.5, which balance and stakes
    // must add up to from here on.
    buy();
    // The fixed seed makes the sequence of presses the same in each run, so a failing step can be
    // repeated.
    std::mt19937 chance(17);
    for (int step = 0; step < 600 && !HasFailure(); ++step) {
        const QString control = random_control(chance, controls);
        chance() % 5 == 0 ? right_click(control) : tap(control);
        expect_books_to_balance(2500.5,
                                {"singleBar.bet_txt", "doubleBar.bet_txt", "tripleBar.bet_txt"});
    }
}

} // namespace
} // namespace zelvane::test
