/*
 * Plays each ticket game through a winning and a losing draw and reads the outcome back from the
 * information page. buy() returns the id of the ticket it sold, and with_ticket() later picks that
 * id in the history grid, which has to be on show, before it presses a button. The helpers that
 * read need the page to be open already, while claim() and reprint_and_cancel() open and close it
 * themselves. Balances are worked out from a start of 1000.
 */
#include "tests/window/play_test.h"

namespace zelvane::test {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

class TicketPlay : public PlayTest {
protected:
    QString buy() {
        stake();
        const size_t sold = server.tickets(game.game_id).size();
        tap(game.buy_button);
        EXPECT_EQ(server.tickets(game.game_id).size(), sold + 1);
        // Buying has to clear the board, or the next stake() would find more on it than its own
        // stake.
        EXPECT_EQ(number(game.total), 0);
        return server.tickets(game.game_id).back().id;
    }

    /// Into the first seconds of the next draw.
    void draw(const Outcome& outcome) {
        chance.rig(game.game_id, outcome.index);
        // Entering the game sends "start" as well. Unless that one is removed, the wait would end
        // at once, before any draw.
        http.last_body.remove("start");
        pass_until([this] { return http.last_body.contains("start"); });
        expect_wheels_on(outcome);
    }

    void with_ticket(const QString& ticket, const QString& button) {
        click_text(info("info_gamehistory.history_grid"), ticket);
        tap(info("info_gamehistory." + button));
    }

    void read_details(const QString& ticket) {
        with_ticket(ticket, "details_btn");
        EXPECT_THAT(drawn_texts(game.details_window), IsSupersetOf(row.details));
        tap(game.details_window + ".close_btn");
        EXPECT_FALSE(visible(game.details_window));
    }

    void reprint_and_cancel() {
        // Taken before the purchase, so that the check after cancelling proves the whole stake was
        // given back.
        const double before = server.balance();
        const QString ticket = buy();
        tap(game.info_button);
        with_ticket(ticket, "reprint");
        EXPECT_EQ(text(info("info_txt")), "Ticket Reprinted Successfully");
        with_ticket(ticket, "cancel");
        EXPECT_EQ(text(info("info_txt")), "Ticket Cancelled Successfully");
        expect_balance(before);
        tap(info("close_btn"));
    }

    /// Each of the three winning tickets in another way, as far as the game has them.
    void claim(const QStringList& tickets) {
        // With a win of 100 and a balance of 700, the claim by button makes 800 and the one by
        // typed id 900. The claim for all that is left makes 1000, which the caller checks.
        const double before = server.balance();
        tap(game.info_button);
        with_ticket(tickets[0], "claim");
        EXPECT_EQ(text(info("info_txt")), "Win Added Successfully");
        expect_balance(before + row.win);
        tap(info("close_btn"));

        if (!row.claim_field.isEmpty()) {
            type(row.claim_field, tickets[1]);
            tap(row.claim_button);
            expect_balance(before + 2 * row.win);
        }

        tap(game.info_button);
        tap(info("info_gamehistory.claimAll_btn"));
        tap(info("close_btn"));
    }

    /// March 2026 begins on a Sunday, which heads the second row of cells.
    void pick_day(const QString& section, const QStringList& opener_calendar_field, int day) {
        // The names are, in order, the button that opens the calendar, the calendar, and the field
        // that shows the date.
        const QStringList& names = opener_calendar_field;
        tap(info(section + '.' + names[0]));
        tap(info(section + '.' + names[1] + numbered(".day_", 6 + day)));
        // The zero in front is fixed, so the day must be from 1 to 9. Day 4 is cell 6 + 4 = 10 and
        // reads "04/03/2026".
        EXPECT_EQ(text(info(section + '.' + names[2])), numbered("0", day) + "/03/2026");
        EXPECT_FALSE(visible(info(section + '.' + names[1])));
    }

    void read_results() {
        const QStringList calendar{"clander1", "resultCalendar", "select_date"};
        tap(info("result_btn"));
        pick_day("info_result", calendar, 4);
        tap(info("info_result.view_result"));
        EXPECT_EQ(text(info("info_txt")), "No data found !!!");
        // The 4th, asked for first, has no results, so what the grid lists now must come from this
        // second request for the 5th.
        pick_day("info_result", calendar, 5);
        tap(info("info_result.view_result"));
        EXPECT_THAT(drawn_texts(info("info_result.result_grid")), Contains(row.result_cell));
    }

    void read_report(double sold, double won) {
        tap(info("report_btn"));
        // The span from the 1st to the 6th takes in the 5th, the day with the results.
        pick_day("info_report", {"calend1", "reportFromCalendar", "fromDate"}, 1);
        pick_day("info_report", {"calend2", "reportToCalendar", "toDate"}, 6);
        tap(info("info_report.view_result"));
        EXPECT_THAT(drawn_texts(info("info_report.report_grid")),
                    IsSupersetOf({QString::number(sold), QString::number(won)}));
    }

    void read_history(const QStringList& tickets) {
        tap(info("history_btn"));
        // In the other games the history is loaded without picking dates.
        if (&game == &three_digit_screen) {
            pick_day("info_gamehistory", {"rprtFrmCalendar", "historyFromCalendar", "fromDate"}, 2);
            pick_day("info_gamehistory", {"rprtToCalendar", "historyToCalendar", "toDate"}, 7);
        }
        tap(info("info_gamehistory.loadvalues_btn"));
        EXPECT_THAT(drawn_texts(info("info_gamehistory.history_grid")), IsSupersetOf(tickets));
    }
};

TEST_P(TicketPlay, ThroughTwoDraws) {
    const QStringList tickets{buy(), buy(), buy()};
    // The three tickets are alike. With a stake of 20 and a win of 100 the balance goes from 1000
    // to 940 and then, once all are paid, to 1240.
    const double sold = 3 * row.stake;
    const double won = 3 * row.win;
    expect_balance(1000 - sold);
    if (!row.claim_field.isEmpty()) {
        // Done before the draw, so the cancelled ticket has no part in the win and the balance is
        // back where it was.
        reprint_and_cancel();
    }

    draw(row.winning);
    EXPECT_EQ(number(game.win), won);
    EXPECT_EQ(number(game.popup_amount), won);
    if (row.claims) {
        claim(tickets);
    }
    // Holds for both kinds of game: where nothing is claimed, the draw alone must have paid all
    // three tickets.
    expect_balance(1000 - sold + won);

    tap(game.info_button);
    read_details(tickets[1]);
    read_results();
    read_report(sold, won);
    tap(info("rules_btn"));
    EXPECT_THAT(drawn_texts(info("info_rules")), testing::Not(testing::IsEmpty()));
    read_history(tickets);
    tap(info("close_btn"));

    // This board is left to the auto-buy.
    stake();
    draw(row.losing);
    EXPECT_EQ(number(game.win), 0);
    EXPECT_EQ(text(game.popup_amount), "");
    // The fourth stake was bought without a press on the buy button and lost, so it comes off once
    // more.
    expect_to_leave_with(1000 - sold + won - row.stake);
}

INSTANTIATE_TEST_SUITE_P(, TicketPlay, testing::ValuesIn(ticket_plays), game_name);

} // namespace
} // namespace zelvane::test
