/*
 * Records, for four wheel games, what every listed control of the info window does, as a short
 * string of words. A test fills the window so that anything put away leaves a trace, presses one
 * control, and turns the sounds, requests and changes into the same words. The strings must match
 * exactly, so a missing effect fails, and so does an extra one. A second test covers what happens
 * at entry, on the rules page and on closing.
 */
#include "tests/support/wheel_games.h"

// The four info windows look alike, and each control does something slightly different in each.
namespace zelvane::test {
namespace {

/// What a press does, in words: the sounds, then the requests, then with a minus each thing that it
/// puts away or empties, and "today" when it sets the Result tab's date.
using Effects = std::map<QString, QString>;

// One game's expected behaviour. An empty string among the effects is an expectation too: the
// press must change nothing that the test watches.
struct InfoControlsCase {
    const WheelCase& wheel;
    /// By the control's path in the window; "open" stands for the info button.
    Effects effects;
    // What the game's info line says after the window is closed; the games differ in capitals and
    // full stop.
    const char* closing_text;
    int rules_state;
    // Whether the game requests the ticket history on entry, before the info button is pressed.
    bool asks_history_at_entry;
};

// The history tab repeats what opening does and also puts away the two report calendars. The
// result tab asks for nothing by itself; view_result sends the request.
const InfoControlsCase sixteen_card_controls{
    .wheel = sixteen_card_wheel(),
    .effects{
        {"open", "clicksnd gamesummary -day -results -message -line today"},
        {"close_btn", "-day -from -to -message"},
        {"history_btn", "clicksnd gamesummary -day -from -to -results -message -line today"},
        {"result_btn", "selectSound -results -message"},
        {"rules_btn", "selectSound -message"},
        {"report_btn", "selectSound -report -message"},
        {"info_gamehistory.loadvalues_btn", "gamesummary -day -from -to"},
        {"info_gamehistory.view_result", ""},
        {"info_result.clander1", "-results -message"},
        {"info_result.view_result", "selectSound drawtime -day -message"},
        {"info_report.calend1", "-day -to"},
        {"info_report.calend2", "-day -from"},
        {"info_report.view_result", "selectSound report -day -from -to -message"},
    },
    .closing_text = "Place Your Bets",
    .rules_state = 6,
    .asks_history_at_entry = false,
};

// Opening clicks twice. Here the result tab already sends drawtime, which it does in none of the
// other three games, and the history tab's view button works just like loadvalues_btn instead of
// doing nothing.
const InfoControlsCase fifty_two_card_controls{
    .wheel = fifty_two_card_wheel(),
    .effects{
        {"open", "clicksnd clicksnd gamesummary -day -results -message -line today"},
        {"close_btn", "-day -from -to -message"},
        {"history_btn", "selectSound gamesummary -message"},
        {"result_btn", "selectSound drawtime -results -message"},
        {"rules_btn", "selectSound -message"},
        {"report_btn", "selectSound -report -message"},
        {"info_gamehistory.loadvalues_btn", "selectSound gamesummary -day -from -to -message"},
        {"info_gamehistory.view_result", "selectSound gamesummary -day -from -to -message"},
        {"info_result.clander1", "-results -message"},
        {"info_result.view_result", "selectSound drawtime -day -message"},
        {"info_report.calend1", "-day -to"},
        {"info_report.calend2", "-day -from"},
        {"info_report.view_result", "selectSound report -day -from -to -message"},
    },
    .closing_text = "place Your Bets",
    .rules_state = 7,
    .asks_history_at_entry = false,
};

// Changing tabs clears up the report, its grid and mostly its calendars too, but leaves the result
// calendar open. That one goes when the window is opened or its own view button is pressed.
const InfoControlsCase twelve_card_controls{
    .wheel = twelve_card_wheel(),
    .effects{
        {"open", "clicksnd gamesummary -day -results -message -line today"},
        {"close_btn", "-from -to -report -message"},
        {"history_btn", "selectSound gamesummary -from -to -report -message"},
        {"result_btn", "selectSound -from -to -results -report -message"},
        {"rules_btn", "selectSound -from -to -report -message"},
        {"report_btn", "selectSound -report -message"},
        {"info_gamehistory.loadvalues_btn", "selectSound gamesummary"},
        {"info_gamehistory.view_result", ""},
        {"info_result.clander1", "-results -message"},
        {"info_result.view_result", "selectSound drawtime -day -message"},
        {"info_report.calend1", "-to -report -message"},
        {"info_report.calend2", "-from -report -message"},
        {"info_report.view_result", "selectSound report -from -to -report -message"},
    },
    .closing_text = "Place Your Bets",
    .rules_state = 4,
    .asks_history_at_entry = true,
};

// The tabs leave open calendars alone, and closing makes a sound, unlike in the other games.
// Opening keeps the "to" calendar and the game's info line, so "-to" and "-line" are absent there.
const InfoControlsCase ten_number_controls{
    .wheel = ten_number_wheel(),
    .effects{
        {"open", "clicksnd gamesummary -day -from -results -message today"},
        {"close_btn", "selectSound -message"},
        {"history_btn", "selectSound gamesummary -message"},
        {"result_btn", "selectSound -message"},
        {"rules_btn", "selectSound -message"},
        {"report_btn", "selectSound -report -message"},
        {"info_gamehistory.loadvalues_btn", "selectSound gamesummary -message"},
        {"info_gamehistory.view_result", ""},
        {"info_result.clander1", "-from -results -message"},
        {"info_result.view_result", "selectSound drawtime -day -from -message"},
        {"info_report.calend1", "-day -to -report -message"},
        {"info_report.calend2", "-day -from -report -message"},
        {"info_report.view_result", "selectSound report -day -from -to -report -message"},
    },
    .closing_text = "Place Your Bets.",
    .rules_state = 2,
    .asks_history_at_entry = true,
};

class WheelInfoControlsTest : public testing::WithParamInterface<InfoControlsCase>,
                              public WheelGameTest {
protected:
    WheelInfoControlsTest() : WheelGameTest(GetParam().wheel) {}

    /// Opens every calendar and fills every grid and line, so that whatever is put away shows.
    void fill_window() {
        // Opening comes first because it empties grids and lines itself, which would undo the
        // filling.
        press(game.info_button);
        for (const QString& calendar : {day, from, to}) {
            placed(calendar).show();
        }
        for (const QString& grid : {results, report}) {
            placed<DataGrid>(grid).set_rows({{"a row"}});
        }
        type(info("info_txt"), "a message");
        type(game.info_line, "a message");
        // Any date but 05/03/2026 would do, since effects_of reports that one as "today".
        type(date, "01/01/2020");
        // Comes last, to forget the requests sent by entering and opening.
        device.http.pending.clear();
    }

    // Presses the control and describes the outcome. The words follow the fixed order of the list
    // below, and the strings in the tables have to keep it: sounds, requests, calendars, grids,
    // lines, date. It reads the state after the press and cannot tell what was empty before, so
    // fill_window must have run.
    QString effects_of(const QString& control) {
        QStringList effects = sounds_of(control);
        for (const Request& sent : device.http.pending) {
            effects.append(sent.operation);
        }
        // Naming the pair in the first entry sets the type of the list; the plain braces after it
        // convert to that type.
        for (const auto& [happened, word] : {std::pair{!visible(day), "-day"},
                                             {!visible(from), "-from"},
                                             {!visible(to), "-to"},
                                             {rows(results).empty(), "-results"},
                                             {rows(report).empty(), "-report"},
                                             {text(info("info_txt")).isEmpty(), "-message"},
                                             {text(game.info_line).isEmpty(), "-line"},
                                             {text(date) == "05/03/2026", "today"}}) {
            if (happened) {
                effects.append(word);
            }
        }
        return effects.join(' ');
    }

    // These names are built once the base has been given its game, which info() needs to find the
    // right window.
    const QString day = info("info_result.resultCalendar");
    const QString from = info("info_report.reportFromCalendar");
    const QString to = info("info_report.reportToCalendar");
    const QString results = info("info_result.result_grid");
    const QString report = info("info_report.report_grid");
    const QString date = info("info_result.select_date");
};

TEST_P(WheelInfoControlsTest, EachControlDoesWhatItDoesInThisGameAndNoMore) {
    for (const auto& [control, effects] : GetParam().effects) {
        // A fresh visit and a refilled window for each control, so no press sees the effects of
        // another and the order of the map does not matter.
        visit();
        fill_window();
        // The info button lies outside the window, so its name is used as it is and not prefixed
        // by info(). For "open" it is pressed a second time, on a window that is already open and
        // filled.
        EXPECT_EQ(effects_of(control == "open" ? game.info_button : info(control)), effects)
            << control.toStdString();
    }
}

TEST_P(WheelInfoControlsTest, HasItsOwnFirstRequestRulesPageAndClosingText) {
    visit();
    // Checked before any press, so a request found here comes from the entry alone.
    EXPECT_EQ(pending("gamesummary"), GetParam().asks_history_at_entry ? 1 : 0);

    press(game.info_button);
    press(info("rules_btn"));
    // The rules page is one item with several states, and each game has to pick its own.
    EXPECT_EQ(state(info("info_rules")), GetParam().rules_state);

    press(info("close_btn"));
    EXPECT_EQ(text(game.info_line), GetParam().closing_text);
}

// A new case has to be added here as well, or its table is never checked.
INSTANTIATE_TEST_SUITE_P(Games, WheelInfoControlsTest,
                         testing::Values(sixteen_card_controls, fifty_two_card_controls,
                                         twelve_card_controls, ten_number_controls),
                         wheel_name);

} // namespace
} // namespace zelvane::test
