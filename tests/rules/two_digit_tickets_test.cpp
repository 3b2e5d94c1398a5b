/*
 * Checks buying, claiming and the info window of the two-digit game. Tests press a control, look
 * at the request that it sent, answer it by its operation name and then read the texts or grids
 * that the reply filled. Tickets, reports and claims travel as separate requests, so a test can
 * leave one open while it goes on with another. Several tests enter twice, to tell what the game
 * forgets on leaving from what it keeps.
 */
#include "tests/rules/two_digit_test.h"

namespace zelvane::test {
namespace {

using testing::IsEmpty;

class TwoDigitTicketsTest : public TwoDigitTest {
protected:
    static QString info(const QString& path) { return "double_info_page." + path; }

    /// Buys a ticket, and tells what was sent in the given variable.
    QString bought_with(const QString& variable) {
        // Two is the least stake that makes a ticket; with 1 the buy button would send nothing.
        stake("Asingle_0", {2});
        press("double_buy_btn");
        // The form is read while the bet is still open, before the answer ends it.
        const QString value = request("bet").form[variable];
        answer("bet", {{"status", true}});
        return value;
    }

    /// A reply with a row for each of these results, all with a multiplier of 2.
    static QJsonObject listing(const QJsonArray& results) {
        // Results are passed on in the JSON type they came in, so that one listing can mix
        // numbers, strings and an empty result.
        QJsonArray data;
        for (const auto& result : results) {
            data.append(QJsonObject{{"result", result}, {"double_bonus", 2}, {"play", 5}});
        }
        return {{"status", true}, {"data", data}};
    }

    // Reads the cell at this index from the top row to the bottom. The index must lie within each
    // row.
    QStringList column(const QString& grid, int index) const {
        QStringList cells;
        for (const Row& row : rows(info(grid))) {
            cells.append(row[index]);
        }
        return cells;
    }

    // Walks from the info button to the details of a ticket. The row has to be selected before the
    // details button is pressed, and the reply to "reprint" then fills the grid. A second call
    // needs both windows closed first, as the test below does.
    Rows details(const QJsonObject& reply) {
        press("double_info_btn");
        answer("gamesummary", listing({7}));
        placed<DataGrid>(info("info_gamehistory.history_grid")).select(0);
        press(info("info_gamehistory.details_btn"));
        answer("reprint", reply);
        EXPECT_TRUE(visible("double_betdetails_window"));
        return rows("double_betdetails_window.result_grid");
    }
};

TEST_F(TwoDigitTicketsTest, AStakeOfOneIsNoTicketAndIsGoneAfterTheDraw) {
    enter(12);
    stake("Asingle_0", {1});
    press("double_buy_btn");
    EXPECT_EQ(info_line(), "Bet must be 2 or more !");
    // At second 11 the closing text would normally appear, but the refusal holds the line for that
    // second and gives way at 10.
    pass_seconds(1);
    EXPECT_EQ(info_line(), "Bet must be 2 or more !");
    pass_seconds(1);
    EXPECT_EQ(info_line(), "No more bets.");
    EXPECT_EQ(total(), "1");

    play_draw(win_reply(47));
    // The lone stake was never sent, so it vanishes with the draw and the balance stays whole.
    EXPECT_EQ(pending("bet"), 0);
    EXPECT_EQ(total(), "0");
    EXPECT_EQ(balance(), "1000.00");
}

TEST_F(TwoDigitTicketsTest, TheAutoClaimSwitchIsOffAtEveryEntry) {
    enter();
    // The switch starts off, so successive presses give on, off, on. A ticket carries "1" when it
    // is on and "2" when it is off. The loop ends with it on, which makes the reset at the next
    // entry visible.
    for (const char* print_stat : {"1", "2", "1"}) {
        press("double_autoclaim_enable_btn");
        EXPECT_EQ(bought_with("print_stat"), print_stat);
    }
    press("double_closeGame1");
    enter();
    EXPECT_EQ(state("double_autoclaim_enable_btn"), 2);
    EXPECT_EQ(bought_with("print_stat"), "2");
}

TEST_F(TwoDigitTicketsTest, TicketsNameTheLastClaimsDrawUntilTheNextLogin) {
    enter();
    type("double_claim_txt", "9001");
    press("double_claim_btn");
    answer("take", {{"status", true}, {"credit", 1000}, {"game_play", 38}});
    press(info("info_gamehistory.claimAll_btn"));
    // The 39 of this reply must not replace the 38 of the single claim.
    answer("claimall", {{"status", true}, {"credit", 1000}, {"game_play", 39}});
    press("double_closeGame");
    enter();
    EXPECT_EQ(bought_with("game_play"), "38");

    tap("double_previous_btn");
    press("double_buy_btn");
    // Coming back in does not clear the number, as the entry above kept 38. After a bet refused as
    // expired, the next entry starts from 0.
    answer("bet", {{"status", false}, {"msg", "Expired"}});
    enter();
    EXPECT_EQ(bought_with("game_play"), "0");
}

TEST_F(TwoDigitTicketsTest, BetDetailsListTheStakesOfTheBoardsSpots) {
    // The place in a list is the digit or number staked on. Zeros are skipped whether written as
    // number or string, and the 99 at place 10 is dropped because the digits end at 9.
    const QJsonObject reply{{"status", true},
                            {"single_bets_andar", QJsonArray{5, 0, "0", 0, 0, 0, 0, 0, 0, 0, 99}},
                            {"single_bets_bahar", QJsonArray{0, 0, 0, 0, 0, 0, 0, 0, 0, "10"}},
                            {"double_bets", QJsonArray{0, 0, 0, 0, 0, 0, 0, 20}}};
    enter();
    EXPECT_EQ(details(reply),
              (Rows{{"Andar : 0", "5"}, {"Bahar : 9", "10"}, {"Doubles : 7", "20"}}));
    press(info("close_btn"));
    // The details window does not close with the info window and needs its own button.
    EXPECT_TRUE(visible("double_betdetails_window"));
    press("double_betdetails_window.close_btn");
    EXPECT_FALSE(visible("double_betdetails_window"));

    // One list that is null empties the whole table, although the other two still hold stakes.
    EXPECT_THAT(details(with(reply, {{"double_bets", QJsonValue()}})), IsEmpty());
}

TEST_F(TwoDigitTicketsTest, TheTwoGridsWriteAResultEachInItsOwnWay) {
    const QJsonObject reply = listing({7, "45", "", 100});
    enter();
    press("double_info_btn");
    answer("gamesummary", reply);
    // The history grid writes 7 unpadded and with two spaces, the result grid as 07 without any.
    // An empty result and the out-of-range 100 leave the cell blank in both, multiplier included.
    EXPECT_EQ(column("info_gamehistory.history_grid", 5),
              (QStringList{"7 -  2X", "45 -  2X", "", ""}));
    press(info("result_btn"));
    answer("drawtime", reply);
    EXPECT_EQ(column("info_result.result_grid", 1), (QStringList{"07-2X", "45-2X", "", ""}));
}

TEST_F(TwoDigitTicketsTest, EachControlOfTheInfoWindowHasItsSoundAndItsRequest) {
    // Each row holds the control, its sounds and its requests. The window stays open from row to
    // row, so close_btn has to come last.
    const Rows controls{{"result_btn", "", "drawtime"},
                        {"info_result.clander1", "", ""},
                        {"info_result.view_result", "selectSound", "drawtime"},
                        {"rules_btn", "", ""},
                        {"report_btn", "selectSound", ""},
                        {"info_report.calend1", "", ""},
                        {"info_report.view_result", "", "report"},
                        {"history_btn", "clicksnd", "gamesummary"},
                        {"info_gamehistory.view_result", "", "gamesummary"},
                        {"info_gamehistory.loadvalues_btn", "", "gamesummary"},
                        {"info_gamehistory.reprint", "selectSound", ""},
                        {"info_gamehistory.cancel", "selectSound", ""},
                        {"info_gamehistory.claim", "selectSound", ""},
                        {"info_gamehistory.claimAll_btn", "", "claimall"},
                        {"close_btn", "", ""}};
    enter();
    press("double_info_btn");
    // Empties the record too, so the first control is not charged with the sound of opening.
    EXPECT_EQ(heard().back(), "clicksnd");
    for (const Row& control : controls) {
        // Forgets earlier requests, so that those found after the press are its own.
        device.http.pending.clear();
        press(info(control[0]));
        QStringList sent;
        for (const Request& request : device.http.pending) {
            sent.append(request.operation);
        }
        EXPECT_EQ((Row{control[0], heard().join(' '), sent.join(' ')}), control);
    }
}

TEST_F(TwoDigitTicketsTest, TheHistoryTabStartsTheInfoWindowAfresh) {
    enter();
    press("double_info_btn");
    press(info("info_gamehistory.claimAll_btn"));
    press(info("info_result.clander1"));
    press(info("info_result.resultCalendar.yearPickerNS"));
    press(info("result_btn"));
    // The date has lost its day, month and year by now, and the separators alone are sent.
    EXPECT_EQ(request("drawtime").form["dt"], "//");
    press(info("info_report.calend2"));

    press(info("history_btn"));
    EXPECT_EQ(text(info("info_result.select_date")), "05/03/2026");
    EXPECT_FALSE(visible(info("info_report.reportToCalendar")));
    press(info("info_gamehistory.claimAll_btn"));
    // The first claim was never answered, so a count of 2 shows that the history tab lets the
    // button send again.
    EXPECT_EQ(pending("claimall"), 2);
}

TEST_F(TwoDigitTicketsTest, TheInfoWindowOutlastsADrawAndInvitesBetsWheneverItCloses) {
    enter();
    press("double_info_btn");
    EXPECT_EQ(info_line(), "");
    play_draw(win_reply(47));
    answer("start", start_reply(8));
    EXPECT_TRUE(visible("double_info_page"));
    press(info("close_btn"));
    // The window closes with 8 seconds left, too late for bets, and the line invites all the same.
    // The wording differs from the "Place your bets." of a new draw.
    EXPECT_EQ(info_line(), "Place Your Bets");
}

} // namespace
} // namespace zelvane::test
