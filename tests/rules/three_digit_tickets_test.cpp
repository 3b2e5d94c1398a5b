/*
 * Checks how the three digit game turns stakes into a bet request and how it shows the server's
 * tickets, results and claims. The tests play both sides: they press controls by name, read the
 * form that went out with request(), and supply the reply with answer(). The shared fixture opens
 * the info window on a prepared history, which needs the game to have been entered first. Calling
 * heard() and dropping its result discards earlier sounds, so that a later check sees just the new
 * ones.
 */
#include "tests/rules/three_digit_test.h"

namespace zelvane::test {
namespace {

using testing::ElementsAre;

const QString window = "triple_info_page.";
const QString history = window + "info_gamehistory.";

// Gives count zeros with one amount among them. The default place of -1 matches no index, so the
// list is then all zeros.
QJsonArray amounts(int count, int place = -1, int amount = 0) {
    QJsonArray list;
    for (int i = 0; i < count; ++i) {
        list.append(i == place ? amount : 0);
    }
    return list;
}

class ThreeDigitTickets : public ThreeDigitTest {
protected:
    /// Opens the History tab on one ticket for each result, and selects the first, number 900.
    void open_history(const QStringList& results = {""}) {
        QJsonObject reply{{"status", true}, {"result", QJsonArray::fromStringList(results)}};
        const std::map<QString, QJsonValue> cells{{"game_id", 900},
                                                  {"game_play", 41},
                                                  {"play", "17.00"},
                                                  {"win", "45"},
                                                  {"claim", "no"},
                                                  {"draw_time", "2024-03-05 14:30:00"},
                                                  {"ticket_time", "2024-03-05 09:05:00"}};
        for (const auto& [key, cell] : cells) {
            // The reply has one list for each column, so every cell is repeated to the length of
            // the result list; the tickets differ in their results alone.
            reply[key] =
                QJsonArray::fromVariantList(QVariantList(results.size(), cell.toVariant()));
        }
        tap("triple_info_btn");
        answer("gamesummary", reply);
        placed<DataGrid>(history + "history_grid").select(0);
    }
};

TEST_F(ThreeDigitTickets, ATicketIsTwelveListsOfAmounts) {
    enter_with(100.5);
    stake("3", {5});
    stake("05", {10});
    stake("405", {2});
    heard();
    tap("triple_buy_btn");

    // Lists of a hundred are written as six entries and these 94 zeros.
    const QString zeros = QString(",0").repeated(94);
    Variables expected{{"uid", "7"},
                       {"game_id", "17"},
                       {"dev", "2"},
                       {"print_stat", "2"},
                       {"game_play", "0"},
                       {"current_balance", "83.5"},
                       {"total_bet", "17"},
                       {"bet_single", "0,0,0,5,0,0,0,0,0,0"},
                       {"bet_double", "0,0,0,0,0,10" + zeros}};
    // The hundreds digit picks the list and the other two digits the place in it: 405 goes to
    // bet_tripple4 at index 5. The balance sent is already reduced, 100.5 - 17 = 83.5.
    for (int hundreds = 0; hundreds < 10; ++hundreds) {
        expected[numbered("bet_tripple", hundreds)] =
            (hundreds == 4 ? "0,0,0,0,0,2" : "0,0,0,0,0,0") + zeros;
    }
    EXPECT_EQ(request("bet").form, expected);

    answer("bet", {{"status", true}});
    EXPECT_EQ(info_line(), "Your Bet Accepted");
    EXPECT_THAT(heard(), ElementsAre("clicksnd", "got_my_ticket"));
}

// Singles and doubles are named by their bare index, so double 05 reads 5, while triples are
// padded to three digits: index 7 of list 0 is 007. Amounts of zero give no row.
TEST_F(ThreeDigitTickets, DetailsNameEachKindInItsOwnWay) {
    enter();
    open_history();
    tap(history + "details_btn");
    QJsonObject reply{
        {"status", true}, {"single_bets", amounts(10, 3, 5)}, {"double_bets", amounts(100, 5, 10)}};
    for (int hundreds = 0; hundreds < 10; ++hundreds) {
        reply[numbered("tripple_bets", hundreds)] = amounts(100);
    }
    answer("reprint", with(reply, {{"tripple_bets0", amounts(100, 7, 1)},
                                   {"tripple_bets4", amounts(100, 5, 2)}}));

    EXPECT_EQ(rows("triple_betdetails_window.result_grid"), (Rows{{"Singles : 3", "5"},
                                                                  {"Doubles : 5", "10"},
                                                                  {"Triples : 007", "1"},
                                                                  {"Triples : 405", "2"}}));
}

TEST_F(ThreeDigitTickets, AClaimReadsBalanceAndNamesItsDrawInLaterTickets) {
    enter();
    stake("3", {10, 10});
    open_history();
    tap(history + "claim");
    // Take is read from balance, giving 500 - 20 staked = 480, and its credit of 1 is ignored.
    // Claimall below is the reverse: credit 700 gives 680.
    answer("take", {{"status", true}, {"balance", 500}, {"credit", 1}, {"game_play", 39}});
    EXPECT_EQ(money(), "480.00 20");
    EXPECT_EQ(text(window + "info.info_txt"), "Win Added Successfully.");
    EXPECT_TRUE(visible(window + "info"));

    tap(history + "claimAll_btn");
    answer("claimall", {{"status", true}, {"balance", 1}, {"credit", 700}, {"game_play", 40}});
    EXPECT_EQ(money(), "680.00 20");

    tap(history + "claim");
    answer("take", {{"status", false}, {"msg", "Already claimed"}});
    EXPECT_EQ(text(window + "info.info_txt"), "Already claimed");

    tap("triple_buy_btn");
    // The draw number is the one from the accepted take; the 40 from claimall did not replace it.
    EXPECT_EQ(request("bet").form["game_play"], "39");
}

// Zeros are added until the whole text, suffix included, has five characters, and then an X. So
// 7-2 becomes 007-2X, but 123 without a suffix becomes 00123X. Empty and longer texts are shown as
// nothing.
TEST_F(ThreeDigitTickets, TheHistoryComesAsParallelListsAndIsPaddedByItsLength) {
    enter();
    open_history({"7-2", "45-2", "512-2", "123", "", "1000-2"});

    const Rows tickets = rows(history + "history_grid");
    // The draw time drops the leading zero of its hour and the ticket time keeps it.
    EXPECT_THAT(tickets.first(), ElementsAre("900", "41", "17", "45", "no", "007-2X",
                                             "05/03/2024 2:30:00PM", "05/03/2024 09:05:00AM"));
    QStringList results;
    for (const Row& ticket : tickets) {
        results.append(ticket[5]);
    }
    EXPECT_THAT(results, ElementsAre("007-2X", "045-2X", "512-2X", "00123X", "", ""));
}

TEST_F(ThreeDigitTickets, TheDaysResultsHaveThreeDigits) {
    enter();
    open_history();
    tap(window + "result_btn");
    EXPECT_EQ(request("drawtime").form["dt"], "2026-03-05");

    QJsonArray draws;
    // A result too long for three digits leaves its row in place with the time and an empty
    // result.
    for (const char* result : {"7", "45", "512", "1000"}) {
        draws.append(QJsonObject{{"drawtime", "2024-03-05 14:30:00"}, {"result", result}});
    }
    answer("drawtime", {{"status", true}, {"data", draws}});
    const QString time = "05/03/2024 2:30:00PM";
    EXPECT_EQ(rows(window + "info_result.result_grid"),
              (Rows{{time, "007 X "}, {time, "045 X "}, {time, "512 X "}, {time, ""}}));
}

TEST_F(ThreeDigitTickets, TheHistoryDatesAreShownButNeverSent) {
    enter();
    open_history();
    tap(history + "rprtFrmCalendar");
    // The day controls are numbered by cell and not by date: in March 2026 cell 16 is the 10th.
    tap(history + "historyFromCalendar.day_16");
    tap(history + "rprtToCalendar");
    tap(history + "historyToCalendar.day_17");
    EXPECT_EQ(texts({history + "fromDate", history + "toDate"}), "10/03/2026 11/03/2026");

    tap(history + "loadvalues_btn");
    EXPECT_EQ(request("gamesummary").form, (Variables{{"game_id", "17"}}));
}

} // namespace
} // namespace zelvane::test
