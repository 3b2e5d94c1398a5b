#pragma once

#include <QStringList>

#include "api/value.h"

namespace zelvane {

/// One thing that a control of the info window does.
enum class InfoStep {
    play_click,
    play_select,
    clear_message,
    clear_info_line,
    /// Claim and claim all answer again, even while a claim is under way.
    release_claims,
    /// The Result tab's view button waits for the answer to its request.
    hold_result_view,
    empty_results,
    empty_report,
    ask_results,
    ask_history,
    prefill_result_date,
    prefill_report_dates,
    close_result_calendar,
    close_from_calendar,
    close_to_calendar,
    close_calendars,
};

using InfoSteps = std::vector<InfoStep>;

/// What each control of the info window does besides its plain job, which is in the comment. The
/// games differ in little ways here; the defaults are what most of them do.
struct InfoControls {
    using enum InfoStep;

    /// Shows the window on its History tab, with a fresh history, no results and today's date.
    InfoSteps open{play_click, clear_info_line, release_claims, close_result_calendar};
    /// Hides the window.
    InfoSteps close{close_calendars};

    /// Each shows its section, with an empty message line.
    InfoSteps history_tab{play_select, release_claims, ask_history};
    InfoSteps result_tab{play_select, empty_results, ask_results};
    InfoSteps rules_tab{play_select};
    InfoSteps report_tab{play_select, empty_report, prefill_report_dates};

    /// Each opens its calendar afterwards.
    InfoSteps result_calendar{empty_results, clear_message};
    InfoSteps report_calendar{close_calendars};

    /// Each sends its request afterwards.
    InfoSteps reload{close_calendars, play_select, clear_message};
    InfoSteps result_view{play_select, close_result_calendar};
    InfoSteps report_view{close_calendars, play_select};
};

struct InfoRules {
    const char* window;
    const char* button;
    /// The state of the rules page that holds this game's rules.
    int rules_state;
    /// What closing the window writes on the game's info line.
    const char* closing_text = "Place Your Bets";
    const char* no_report_date = "Select from date to find report !";
    /// In the date of the Result tab's request.
    char date_separator = '/';
    /// How much is shown of what follows a report's date; -1 for all of it.
    int report_time_length = 10;

    /// The Result cell of a row of the day's results, and of a ticket.
    QString (*result_cell)(const Value& row);
    QString (*history_cell)(const Value& ticket);

    QStringList history_headers{"Ticket ID", "Game ID", "Play",      "Win",
                                "Claim",     "Result",  "Draw Time", "Ticket Time"};
    /// The tickets of a history reply, one object each.
    std::vector<Value> (*tickets)(const Value&) = [](const Value& reply) {
        return reply["data"].list();
    };

    InfoControls controls;
};

} // namespace zelvane
