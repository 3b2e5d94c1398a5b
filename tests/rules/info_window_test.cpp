/*
 * Checks the information window that the ticket games share: its tabs, the ticket history, the
 * draw results, the sales report and the ticket details. Each test starts inside a game, presses a
 * button, inspects the request that this queues and answers it by hand, then reads the grid or the
 * message. Replies that cannot be used must leave the screen as it was, whereas a reply with a
 * false status brings up a message or, for ticket details, opens nothing.
 */
#include "tests/rules/any_game_test.h"

namespace zelvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The server's regular way to say that it has nothing, as opposed to the broken replies in
// expect_failures_ignored.
const QJsonObject no_data{{"status", false}};

class InfoWindowTest : public AnyGameTest {
protected:
    // Entering here fixes the login date before a test body can move the clock.
    void SetUp() override { enter(); }

    QString message() const { return text(info("info_txt")); }
    Rows history() const { return rows(info("info_gamehistory.history_grid")); }
    Rows results() const { return rows(info("info_result.result_grid")); }
    Rows report() const { return rows(info("info_report.report_grid")); }

    // Opening the window already asks for the history, so the queue is emptied to let a test count
    // and answer only its own requests.
    void show_tab(const char* button) {
        open_info();
        press(info(button));
        device.http.pending.clear();
    }

    /// The sections that are visible and the tabs that are in state 1.
    QStringList on_show() const {
        QStringList names;
        for (const char* tab : {"result_btn", "history_btn", "rules_btn", "report_btn"}) {
            if (state(info(tab)) == 1) {
                names.append(tab);
            }
        }
        for (const char* page : {"info_result", "info_gamehistory", "info_rules", "info_report"}) {
            if (visible(info(page))) {
                names.append(page);
            }
        }
        return names;
    }

    /// Sends a request with `button` for each way in which it can come to nothing.
    void expect_failures_ignored(const char* button, const QString& operation) {
        // The first body is not JSON and the second reports success but carries no data. A failed
        // transfer follows below as the third case.
        for (const char* body : {"<html>", R"({"status": true})"}) {
            press(info(button));
            answer_text(operation, body);
        }
        press(info(button));
        fail(operation);
        // ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(screen(), game.screen);
        EXPECT_EQ(message(), "");
    }
};

TEST_P(InfoWindowTest, AlwaysOpensOnTheHistoryAndShowsOneTabAtATime) {
    EXPECT_FALSE(visible(game.info_window));
    open_info();
    EXPECT_TRUE(visible(game.info_window));
    EXPECT_THAT(on_show(), ElementsAre("history_btn", "info_gamehistory"));
    EXPECT_EQ(request("gamesummary").form, (Variables{{"game_id", game.game_id}}));

    for (const QString tab : {"result", "report", "rules"}) {
        press(info(tab + "_btn"));
        EXPECT_EQ(on_show(), (QStringList{tab + "_btn", "info_" + tab}));
    }
    press(info("close_btn"));
    EXPECT_FALSE(visible(game.info_window));
    // The window was closed on the rules tab, so this shows that reopening goes back to the
    // history and does not remember the last tab.
    open_info();
    EXPECT_THAT(on_show(), ElementsAre("history_btn", "info_gamehistory"));
}

TEST_P(InfoWindowTest, CannotBeOpenedAfterTheClosingSecond) {
    // The wait runs from 50 down to the game's own closing second. A refused opening must not send
    // the history request either.
    pass_seconds(50 - game.closing_second);
    open_info();
    EXPECT_FALSE(visible(game.info_window));
    EXPECT_EQ(pending("gamesummary"), 0);
}

TEST_P(InfoWindowTest, TheHistoryListsTheTicketsUntilTheServerHasNone) {
    open_info();
    answer("gamesummary", history_reply());
    Row first{
        "9001", "40", "12.5", "90", "No", "", "05/03/2026 1:05:00PM", "05/03/2026 00:15:00AM"};
    // The ten-number game has no column for the "No" value, so its expected row is one cell
    // shorter.
    if (playing(ten_number_game)) {
        first.removeOne("No");
    }
    ASSERT_THAT(history(), SizeIs(2));
    EXPECT_EQ(history().first(), first);

    // Broken replies keep the two rows already listed, while the false status further down empties
    // the grid.
    expect_failures_ignored("info_gamehistory.loadvalues_btn", "gamesummary");
    EXPECT_THAT(history(), SizeIs(2));

    press(info("info_gamehistory.loadvalues_btn"));
    answer("gamesummary", no_data);
    EXPECT_THAT(history(), IsEmpty());
    EXPECT_EQ(message(), "No data found !!!");
}

TEST_P(InfoWindowTest, TheResultsAreThoseOfTodayOrOfThePickedDay) {
    // Two of the games send the day with dashes and the others with slashes, though the reply's
    // draw time has dashes for each of them.
    const QChar between = playing(three_digit_game) || playing(ten_number_game) ? '-' : '/';
    show_tab("result_btn");
    press(info("info_result.view_result"));
    EXPECT_EQ(request("drawtime").form,
              (Variables{{"game_id", game.game_id},
                         {"dt", QStringList{"2026", "03", "05"}.join(between)}}));
    const QJsonObject draw{{"drawtime", "2026-03-05 12:00:00"}, {"result", game.result}};
    answer("drawtime", {{"status", 1}, {"data", QJsonArray{draw}}});
    ASSERT_THAT(results(), SizeIs(1));
    EXPECT_EQ(results().first().first(), "05/03/2026 12:00:00PM");

    expect_failures_ignored("info_result.view_result", "drawtime");
    press(info("info_result.view_result"));
    answer("drawtime", no_data);
    EXPECT_EQ(message(), "No data found !!!");
    // Unlike the history, the results keep their old row when the server has none. It is opening
    // the calendar that empties this grid.
    EXPECT_THAT(results(), SizeIs(1));

    press(info("info_result.clander1"));
    EXPECT_THAT(results(), IsEmpty());
    // Calendar cells are not numbered by day of the month: in March 2026 day_7 is the 1st and
    // day_8 the 2nd. Picking a day sends nothing until view_result is pressed.
    press(info("info_result.resultCalendar.day_8"));
    EXPECT_EQ(pending("drawtime"), 0);
    press(info("info_result.view_result"));
    EXPECT_EQ(request("drawtime").form["dt"], (QStringList{"2026", "03", "02"}.join(between)));
}

TEST_P(InfoWindowTest, TheReportCoversTheDatesPicked) {
    show_tab("report_btn");
    // Only the first date is picked, so dt2 stays on the login date, 2026-03-05.
    press(info("info_report.calend1"));
    press(info("info_report.reportFromCalendar.day_7"));
    press(info("info_report.view_result"));
    EXPECT_EQ(request("report").form,
              (Variables{{"game_id", game.game_id}, {"dt1", "2026-03-01"}, {"dt2", "2026-03-05"}}));
    // The amounts mix numbers and text, and the row must show each as it was sent: "900.00" keeps
    // its zeros and 42.5 gains none. The time in "to" stays in 24-hour form.
    answer("report", {{"status", true},
                      {"from", "2026-03-01"},
                      {"to", "2026-03-05 23:59:59"},
                      {"sale_point", 1200},
                      {"win_point", "900.00"},
                      {"commi_point", 42.5},
                      {"ntp_point", -7}});
    EXPECT_EQ(report(),
              (Rows{{"01/03/2026", "05/03/2026 23:59:59", "1200", "900.00", "42.5", "-7"}}));

    expect_failures_ignored("info_report.view_result", "report");
    press(info("info_report.view_result"));
    answer("report", no_data);
    EXPECT_EQ(message(), "No data found !!!");
}

// The second calendar is opened but no day is chosen, so the report has no complete range. The
// press must then show the message, send nothing and close the calendar.
TEST_P(InfoWindowTest, AReportNeedsBothDates) {
    show_tab("report_btn");
    press(info("info_report.calend2"));
    press(info("info_report.reportToCalendar.monthPickerCB"));
    press(info("info_report.view_result"));
    EXPECT_EQ(message(), playing(three_digit_game) ? "Select from date to find report"
                                                   : "Select from date to find report !");
    EXPECT_EQ(pending("report"), 0);
    EXPECT_FALSE(visible(info("info_report.reportToCalendar")));
}

TEST_P(InfoWindowTest, DatesStayThoseOfTheLoginEvenIntoANewYear) {
    // The clock jumps after the login in SetUp, so a field that read the current time would show
    // 01/01/2027.
    device.clock.epoch = QDateTime(QDate(2027, 1, 1), QTime(0, 5));
    show_tab("report_btn");
    for (const char* field :
         {"info_result.select_date", "info_report.fromDate", "info_report.toDate"}) {
        EXPECT_EQ(text(info(field)), "05/03/2026") << field;
    }
}

TEST_P(InfoWindowTest, AReplyToAnEarlierVisitFillsNoGrid) {
    // The history request of this visit is left unanswered and is still queued when the second
    // visit begins. The window is not opened again, so the late reply can only belong to the first
    // visit.
    press(game.info_button);
    press(game.close_button);
    enter();
    answer("gamesummary", history_reply());
    EXPECT_THAT(history(), IsEmpty());
}

TEST_P(InfoWindowTest, BetDetailsAreAskedForTheSelectedTicketOnly) {
    const QString button = info("info_gamehistory.details_btn");
    open_info();
    // Reading the sounds also discards them, so the check below hears the press on the details
    // button alone.
    heard();
    press(button);
    EXPECT_EQ(pending("reprint"), 0);
    EXPECT_THAT(heard(), IsEmpty());

    select_ticket();
    press(button);
    // The selected ticket is 9002, and the two-digit game sends its request without the details
    // field.
    Variables form = agent_form({{"unique_id", "9002"}});
    if (!playing(two_digit_game)) {
        form.insert("details", "1");
    }
    EXPECT_EQ(request("reprint").form, form);

    answer("reprint", no_data);
    press(button);
    answer_text("reprint", "<html>");
    press(button);
    fail("reprint");
    ASSERT_EQ(screen(), game.screen);
    EXPECT_FALSE(visible(game.details_window));
}

// Runs each test above once for every entry of ticket_games, with game_name supplying the suffix
// of the test's name.
INSTANTIATE_TEST_SUITE_P(Games, InfoWindowTest, testing::ValuesIn(ticket_games), game_name);

} // namespace
} // namespace zelvane::test
