/*
 * Checks the betting board of the two digit game: single coins, whole rows and columns,
 * highlights, random picks, and the buttons that multiply or repeat stakes. A stake leaves the
 * balance as soon as it is placed, so many tests enter with a small credit chosen to run out at a
 * known spot. The helpers read the stakes back from the spots themselves. Where a bet is bought,
 * the answer to it must come before the board is used again.
 */
#include "tests/rules/two_digit_test.h"

namespace zelvane::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

const QString top_up = "Please top-up your account";

class TwoDigitBoardTest : public TwoDigitTest {
protected:
    void enter_with(double credit) { enter(50, {{"credit", credit}}); }

    /// The stake that a spot shows, if it shows one.
    QString shown(const QString& spot) const {
        // A highlighted spot without a stake is in state 2 as well and shows 0. So showing("0")
        // finds the doubles that are merely highlighted, and showing("") those that show nothing.
        return state(spot) == 2 ? text(spot + ".value_txt") : QString();
    }

    /// The doubles that show this stake.
    std::vector<int> showing(const QString& stake) const {
        std::vector<int> numbers;
        for (int number = 0; number < 100; ++number) {
            if (shown(point(number)) == stake) {
                numbers.push_back(number);
            }
        }
        return numbers;
    }

    std::vector<int> lit_coins() const {
        std::vector<int> coins{1, 2, 5, 10, 20, 50, 100, 500, 1000};
        std::erase_if(coins,
                      [this](int coin) { return state(numbered("double_fun_coin_", coin)) != 2; });
        return coins;
    }

    void hover(const QString& path) const { placed(path).send(Pointer::over); }
    void move_off(const QString& path) const { placed(path).send(Pointer::out); }
};

TEST_F(TwoDigitBoardTest, TheSelectedCoinIsLitWhileBettingIsOpen) {
    // With 11 seconds left betting is already closed, so no coin is lit until the next start.
    enter(11);
    EXPECT_THAT(lit_coins(), IsEmpty());
    play_draw(win_reply(47));
    answer("start", start_reply(80));
    EXPECT_EQ(lit_coins(), std::vector{2});

    stake("Asingle_0", {20});
    EXPECT_EQ(lit_coins(), std::vector{20});
    press("double_buy_btn");
    // While the bet is unanswered the choice is ignored: the coin of 20 is lit again afterwards,
    // not the 5.
    choose(5);
    EXPECT_THAT(lit_coins(), IsEmpty());
    answer("bet", {{"status", true}});
    EXPECT_EQ(lit_coins(), std::vector{20});
}

TEST_F(TwoDigitBoardTest, TheLastCoinCanGoOnASpotButNotOnARow) {
    enter_with(2);
    heard();
    // The coin of 2 would use up the balance, which a row refuses without sound or message. A
    // single spot accepts it just below.
    tap(on_sheet("double_row_0"));
    EXPECT_EQ(total(), "0");
    EXPECT_EQ(info_line(), "Place your bets.");

    tap(point(7));
    EXPECT_EQ(text(point(7) + ".no_txt"), "07");
    EXPECT_EQ(shown(point(7)), "2");
    EXPECT_EQ(balance(), "0.00");
    EXPECT_EQ(info_line(), "");

    tap(point(7));
    // The refused third tap changes the message but makes no sound, so the one sound heard is that
    // of the accepted coin.
    EXPECT_EQ(info_line(), top_up);
    EXPECT_EQ(heard(), QStringList{"tripple_coin"});
}

TEST_F(TwoDigitBoardTest, AFullSpotRefusesACoinWithItsSoundAndWithoutAWord) {
    enter_with(20000);
    // Ten coins of 1000 reach the maximum of a single, 10000, and the last 1 is refused. A double
    // is full at 1000.
    stake("Bsingle_3", {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1});
    EXPECT_EQ(shown("Bsingle_3"), "10000");
    heard();
    stake(point(99), {500, 500, 1});
    EXPECT_EQ(shown(point(99)), "1000");
    // The refused coin sounds like the two accepted ones.
    EXPECT_THAT(heard(), SizeIs(3));
    EXPECT_EQ(info_line(), "");
}

TEST_F(TwoDigitBoardTest, ARowOrColumnIsStakedInOrderAsFarAsTheBalanceGoes) {
    enter_with(27);
    heard();
    tap(on_sheet("double_row_4"));
    EXPECT_EQ(heard(), QStringList{"tripple_coin"});
    EXPECT_EQ(state(on_sheet("double_row_4")), 2);
    tap(on_sheet("double_column_7"));
    // The row costs 10 x 2 = 20 and leaves 7. The column then pays for 7, 17 and 27 and stops with
    // 1 left, short of a coin for 37.
    EXPECT_EQ(showing("2"), (std::vector{7, 17, 27, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49}));
    EXPECT_EQ(info_line(), top_up);

    tap("double_clear_btn");
    EXPECT_EQ(balance(), "27.00");
    EXPECT_THAT(showing(""), SizeIs(100));
    EXPECT_EQ(state(on_sheet("double_row_4")), 1);
    // Clearing returns the stakes but leaves the message standing.
    EXPECT_EQ(info_line(), top_up);
}

TEST_F(TwoDigitBoardTest, ARightClickTakesWholeStakesBackInSilence) {
    enter();
    stake("Asingle_1", {5, 10});
    stake(on_sheet("double_column_2"), {2});
    heard();
    hover("Asingle_1");
    right_click("Asingle_1");
    right_click("Asingle_2");
    // The whole 15 is taken back at once, and the spot reads 0 because the pointer is still over
    // it. The 980 left is 1000 less the column's 20.
    EXPECT_EQ(shown("Asingle_1"), "0");
    EXPECT_EQ(state("Asingle_2"), 1);
    EXPECT_EQ(balance(), "980.00");
    move_off("Asingle_1");
    EXPECT_EQ(state("Asingle_1"), 1);

    right_click(on_sheet("double_column_2"));
    EXPECT_EQ(state(on_sheet("double_column_2")), 1);
    EXPECT_EQ(total(), "0");
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(TwoDigitBoardTest, ARowStaysLitOnlyWhenAllOfItIsStaked) {
    const QString row = on_sheet("double_row_1");
    enter();
    tap(point(13));
    hover(row);
    // Number 13 has a stake of its own and shows that instead of the 0.
    EXPECT_EQ(showing("0"), (std::vector{10, 11, 12, 14, 15, 16, 17, 18, 19}));
    EXPECT_EQ(state(row), 2);
    move_off(row);
    EXPECT_THAT(showing("0"), IsEmpty());
    EXPECT_EQ(shown(point(13)), "2");
    EXPECT_EQ(state(row), 1);

    hover(row);
    tap(row);
    // Now all ten numbers carry a stake, so leaving no longer puts the row out.
    move_off(row);
    EXPECT_EQ(state(row), 2);
}

TEST_F(TwoDigitBoardTest, AHighlightEndsButNoneBeginsWhileBettingIsClosed) {
    enter(12);
    hover(point(55));
    hover(on_sheet("double_column_0"));
    // Ten doubles of the column and the 55, which is not in it. The next second closes betting.
    EXPECT_THAT(showing("0"), SizeIs(11));
    pass_seconds(1);
    move_off(point(55));
    move_off(on_sheet("double_column_0"));
    hover(point(56));
    EXPECT_THAT(showing("0"), IsEmpty());
}

TEST_F(TwoDigitBoardTest, ARandomPickReplacesTheDoublesWithDifferentOnes) {
    enter();
    tap("Asingle_4");
    // The counts fall from pick to pick, so doubles left over from the one before would show up in
    // the count. The extra 2 is the single, which a pick leaves alone.
    for (const int count : {75, 50, 25, 20, 15, 10, 5}) {
        tap(numbered("doublRand_", count));
        EXPECT_THAT(showing("2"), SizeIs(count));
        EXPECT_EQ(total(), QString::number(2 + 2 * count));
    }
    // The picks fit a draw from the numbers still left, in order: 0 twice gives 0 and 1, 0.999
    // twice gives 99 and 98, and 0.5 of the remaining 96 is place 48, number 50.
    device.random.script = {0, 0, 0.999, 0.999, 0.5};
    tap("doublRand_5");
    EXPECT_EQ(showing("2"), (std::vector{0, 1, 50, 98, 99}));
    EXPECT_EQ(shown("Asingle_4"), "2");
}

TEST_F(TwoDigitBoardTest, ARandomPickStopsWhereTheBalanceDoes) {
    enter_with(60);
    tap("doublRand_75");
    EXPECT_THAT(showing("2"), SizeIs(30));
    EXPECT_EQ(info_line(), top_up);
}

TEST_F(TwoDigitBoardTest, DoublingGoesDigitByDigitAndThenThroughTheDoubles) {
    enter_with(110);
    struct Stake {
        QString spot;
        int coin;
        const char* afterwards;
    };
    // The stakes come to 75 and leave 35. Doubling takes 20 for B0 and 10 for A1, passes over B1,
    // A2 and double 0 with 5 left, and spends that on double 5. Going through all of A first would
    // give another result.
    const std::vector<Stake> stakes{{"Bsingle_0", 20, "40"}, {"Asingle_1", 10, "20"},
                                    {"Bsingle_1", 10, "10"}, {"Asingle_2", 20, "20"},
                                    {point(0), 10, "10"},    {point(5), 5, "10"}};
    for (const Stake& each : stakes) {
        stake(each.spot, {each.coin});
    }
    tap("double_double_btn");
    for (const Stake& each : stakes) {
        EXPECT_EQ(shown(each.spot), each.afterwards) << each.spot.toStdString();
    }
    EXPECT_EQ(info_line(), top_up);
    EXPECT_EQ(balance(), "0.00");
}

TEST_F(TwoDigitBoardTest, TriplingPassesOverWhatTheMaximumOrTheBalanceForbids) {
    // After 1300 in stakes 1400 is left. Number 1 would pass 1000 and is skipped; numbers 2 and 3
    // take 600 each; number 4 needs 400 and finds 200. Unlike doubling, this gives no message.
    enter_with(2700);
    stake(point(1), {500});
    stake(point(2), {100, 100, 100});
    stake(point(3), {100, 100, 100});
    stake(point(4), {100, 100});
    tap("double_tripple_btn");
    EXPECT_EQ(showing("900"), (std::vector{2, 3}));
    EXPECT_EQ(shown(point(1)), "500");
    EXPECT_EQ(shown(point(4)), "200");
    EXPECT_EQ(balance(), "200.00");
    EXPECT_EQ(info_line(), "");
}

TEST_F(TwoDigitBoardTest, ThePreviousBetNeedsAnEmptyBoardAndTheMoney) {
    enter_with(70);
    stake("Bsingle_0", {10});
    stake(point(7), {20});
    press("double_buy_btn");
    const Variables ticket = request("bet").form;
    EXPECT_EQ(ticket["bet_bahar"], "10,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(ticket["bet_double"], "0,0,0,0,0,0,0,20" + QString(",0").repeated(92));
    answer("bet", {{"status", true}});

    stake("Asingle_0", {1});
    // Even a stake of 1 on the board makes the button do nothing, and no message says so.
    tap("double_previous_btn");
    EXPECT_EQ(total(), "1");
    EXPECT_EQ(info_line(), "");

    tap("double_clear_btn");
    tap("double_previous_btn");
    EXPECT_EQ(shown("Bsingle_0"), "10");
    EXPECT_EQ(shown(point(7)), "20");
    press("double_buy_btn");
    answer("bet", {{"status", true}});

    // The two purchases of 30 leave 10 of the 70, so nothing of the bet is placed, not even the 10
    // that would fit.
    tap("double_previous_btn");
    EXPECT_EQ(total(), "0");
    EXPECT_EQ(info_line(), top_up);
}

} // namespace
} // namespace zelvane::test
