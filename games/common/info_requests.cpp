/*
 * Sends the info window's requests for results, history and report, and turns each reply into grid
 * rows. `has_data` screens the replies and writes the message when there is nothing to show.
 * Handlers run later than the call, so what the window shows in between is up to the steps that
 * ran before the request.
 */
#include "display/number_text.h"
#include "games/common/info_window.h"
#include "games/common/time_text.h"

// The info window's three requests, and the grids that their replies fill.
namespace zelvane {
namespace {

// The cells must follow the order of `history_headers`, which is why the claim cell is added only
// under a Claim heading. The ticket's `game_id` comes first, and `selected_ticket` relies on that.
Row history_row(const Value& ticket, const InfoRules& rules) {
    Row row{ticket["game_id"].text(), ticket["game_play"].text(),
            plain_number(ticket["play"].number()), ticket["win"].text()};
    if (rules.history_headers.contains("Claim")) {
        row.append(ticket["claim"].text());
    }
    return row + Row{rules.history_cell(ticket), grid_time_text(ticket["draw_time"].text()),
                     grid_time_text(ticket["ticket_time"].text())};
}

} // namespace

void InfoWindow::ask_results() {
    const info_result_185& section = page_.info_result;
    // Passed for all three outcomes, so that a view button disabled by `hold_result_view` never
    // stays disabled after an answer or a failure.
    const auto release_view = [&section] { section.view_result.set_enabled(true); };
    const auto complete = [this, release_view](const Value& reply) {
        release_view();
        show_results(reply);
    };
    set_message({});
    calls_.post_about_game("drawtime",
                           {{"dt", year_first(section.select_date.text(), rules_.date_separator)}},
                           {complete, release_view, release_view});
}

void InfoWindow::ask_history() {
    calls_.post_about_game("gamesummary", {},
                           {.on_reply = [this](const Value& reply) { show_history(reply); }});
}

void InfoWindow::ask_report() {
    const QString from = page_.info_report.fromDate.text();
    const QString to = page_.info_report.toDate.text();
    if (from.isEmpty() || to.isEmpty()) {
        set_message(rules_.no_report_date);
        return;
    }
    set_message({});
    calls_.post_about_game("report", {{"dt1", year_first(from, '-')}, {"dt2", year_first(to, '-')}},
                           {.on_reply = [this](const Value& reply) { show_report(reply); }});
}

void InfoWindow::show_results(const Value& reply) {
    if (!has_data(reply)) {
        return;
    }
    Rows rows;
    for (const Value& draw : reply["data"].list()) {
        rows.append({grid_time_text(draw["drawtime"].text()), rules_.result_cell(draw)});
    }
    page_.info_result.result_grid.set_rows(rows);
}

void InfoWindow::show_history(const Value& reply) {
    Rows rows;
    if (has_data(reply)) {
        for (const Value& ticket : rules_.tickets(reply)) {
            rows.append(history_row(ticket, rules_));
        }
        // Only a reply with data replaces the kept rows. One without data empties the grid, yet
        // the show all button can still bring the last history back.
        kept_history_ = rows;
    }
    history().history_grid.set_rows(rows);
}

void InfoWindow::show_report(const Value& reply) {
    if (!has_data(reply)) {
        return;
    }
    const auto date = [&](const char* key) {
        // The text from index 10 on follows the date, cut to the game's length: a length of 6
        // takes indexes 10 to 15, and -1 takes the rest.
        const QString text = reply[key].needed_text();
        return QString(day_first(text) + text.mid(10, rules_.report_time_length));
    };
    page_.info_report.report_grid.set_rows(
        {{date("from"), date("to"), reply["sale_point"].text(), reply["win_point"].text(),
          reply["commi_point"].text(), reply["ntp_point"].text()}});
}

// A success does not clear an older message, so that has to happen before the request is sent.
bool InfoWindow::has_data(const Value& reply) const {
    const bool found = reply["status"].counts_as_true();
    if (!found) {
        set_message("No data found !!!");
    }
    return found;
}

} // namespace zelvane
