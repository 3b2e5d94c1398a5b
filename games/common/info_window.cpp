/*
 * Wires the buttons of the info window and carries out what each of them does. A press runs a list
 * of steps from the game's `InfoRules`, one after another through the single-step `run`, together
 * with the fixed work of that control, such as showing a section or sending a request. The
 * handlers hold references to those lists, so the rules must outlive the window. `show_tab` keeps
 * the four tab buttons and their sections in agreement.
 */
#include "games/common/info_window.h"

#include "platform/sounds.h"

// The window's controls. Its three requests are in info_requests.cpp.
namespace zelvane {

// `page_` and `button_` are placed through `visit_`, which must therefore stay declared ahead of
// them. The report dates are filled in here so that the report has a range even if no tab step
// ever sets one.
InfoWindow::InfoWindow(const GameCalls& calls, const InfoRules& rules)
    : calls_(calls),
      visit_(calls.visit()),
      rules_(rules),
      page_(visit_.place_hidden<InfoPage>(rules.window, rules.history_headers)),
      button_(visit_.place(rules.button)) {
    page_.info_rules.set_state(rules.rules_state);
    run(InfoStep::prefill_report_dates);
    visit_.betting.add(button_, Pointer::press, [this] { open(); });
    page_.close_btn.wire(Pointer::press, [this] { close(); });
    wire_tabs();
    wire_sections();
}

void InfoWindow::arm_button() {
    button_.wire(Pointer::press, [this] { open(); });
}

void InfoWindow::offer_show_all() {
    history().showAll_btn.show();
    // The kept rows are read at the press, not now, so the button shows the latest history that
    // had data. Before there is one, it empties the grid.
    history().showAll_btn.wire(Pointer::press,
                               [this] { history().history_grid.set_rows(kept_history_); });
}

void InfoWindow::offer_second_reload() {
    history().view_result.show();
    history().view_result.wire(Pointer::press, [this] { reload(); });
}

void InfoWindow::offer_history_dates() {
    info_gamehistory_175& section = history();
    section.fromDate.show();
    section.toDate.show();
    section.rprtFrmCalendar.show();
    section.rprtToCalendar.show();
    // The history calendars share the report calendars' steps, so a change to that list affects
    // both tabs.
    const InfoSteps& steps = rules_.controls.report_calendar;
    wire_calendar(section.rprtFrmCalendar, section.historyFromCalendar, steps);
    wire_calendar(section.rprtToCalendar, section.historyToCalendar, steps);
}

// The id is the row's first cell, as `history_row` lays it out. Without a selected row there is no
// value.
std::optional<QString> InfoWindow::selected_ticket() const {
    const std::optional<Row> row = history().history_grid.selected_row();
    return row ? std::optional(row->first()) : std::nullopt;
}

void InfoWindow::set_both_lines(const QString& text) const {
    set_message(text);
    visit_.info_line.set_text(text);
}

void InfoWindow::enable_claims(bool enabled) const {
    history().claim.set_enabled(enabled);
    history().claimAll_btn.set_enabled(enabled);
}

void InfoWindow::wire_tabs() {
    const auto wire_tab = [this](Clip& tab, const InfoSteps& steps) {
        tab.wire(Pointer::press, [this, &tab, &steps] {
            // Showing the tab clears the message line, so it comes before the steps; the other way
            // round it would wipe out a message that a step had written.
            show_tab(tab);
            run(steps);
        });
    };
    wire_tab(page_.history_btn, rules_.controls.history_tab);
    wire_tab(page_.result_btn, rules_.controls.result_tab);
    wire_tab(page_.rules_btn, rules_.controls.rules_tab);
    wire_tab(page_.report_btn, rules_.controls.report_tab);
}

void InfoWindow::wire_sections() {
    info_result_185& results = page_.info_result;
    info_report_168& report = page_.info_report;
    wire_calendar(results.clander1, results.resultCalendar, rules_.controls.result_calendar);
    wire_calendar(report.calend1, report.reportFromCalendar, rules_.controls.report_calendar);
    wire_calendar(report.calend2, report.reportToCalendar, rules_.controls.report_calendar);

    history().loadvalues_btn.wire(Pointer::press, [this] { reload(); });
    results.view_result.wire(Pointer::press, [this] {
        // The steps come before the request. If they hold the view button, `ask_results` is what
        // releases it again.
        run(rules_.controls.result_view);
        ask_results();
    });
    report.view_result.wire(Pointer::press, [this] {
        run(rules_.controls.report_view);
        ask_report();
    });
}

void InfoWindow::wire_calendar(Clip& opener, Calendar& calendar, const InfoSteps& steps) {
    opener.wire(Pointer::press, [this, &calendar, &steps] {
        // The steps must run before the calendar opens, since `close_calendars` among them would
        // hide it again.
        run(steps);
        calendar.open(visit_.clock().now().date());
    });
}

void InfoWindow::open() {
    using enum InfoStep;
    show_tab(page_.history_btn);
    run(rules_.controls.open);
    // These steps are common to all games and follow the game's own. The page is shown only
    // afterwards, so the old results are already gone when it appears.
    run({empty_results, prefill_result_date, ask_history});
    page_.show();
}

void InfoWindow::close() {
    run(rules_.controls.close);
    page_.hide();
    set_message({});
    visit_.info_line.set_text(rules_.closing_text);
}

void InfoWindow::show_tab(const Clip& tab) {
    const std::array<std::pair<Clip*, Clip*>, 4> tabs{{{&page_.result_btn, &page_.info_result},
                                                       {&page_.history_btn, &history()},
                                                       {&page_.rules_btn, &page_.info_rules},
                                                       {&page_.report_btn, &page_.info_report}}};
    // Buttons are matched by address, so `tab` must be one of these four; with another clip every
    // section would be hidden. The chosen button gets state 1 and the others state 2.
    for (const auto& [button, section] : tabs) {
        button->set_state(button == &tab ? 1 : 2);
        section->set_visible(button == &tab);
    }
    set_message({});
}

void InfoWindow::reload() {
    // With the default steps the old message is cleared here, before the new reply can write its
    // own.
    run(rules_.controls.reload);
    ask_history();
}

void InfoWindow::run(const InfoSteps& steps) {
    for (const InfoStep step : steps) {
        run(step);
    }
}

// The switch has no default, so a new `InfoStep` does nothing until it gets a case here.
void InfoWindow::run(InfoStep step) {
    info_result_185& results = page_.info_result;
    info_report_168& report = page_.info_report;
    const QString today = date_field_text(visit_.session().today);
    switch (step) {
    case InfoStep::play_click:
        visit_.play(sounds::click_sound);
        break;
    case InfoStep::play_select:
        visit_.play(sounds::selectSnd);
        break;
    case InfoStep::clear_message:
        set_message({});
        break;
    case InfoStep::clear_info_line:
        visit_.info_line.clear();
        break;
    case InfoStep::release_claims:
        enable_claims(true);
        break;
    case InfoStep::hold_result_view:
        // Only the outcomes of `ask_results` enable the button again, so a list with this step
        // must lead to that request.
        results.view_result.set_enabled(false);
        break;
    case InfoStep::empty_results:
        results.result_grid.clear();
        break;
    case InfoStep::empty_report:
        report.report_grid.clear();
        break;
    case InfoStep::ask_results:
        ask_results();
        break;
    case InfoStep::ask_history:
        ask_history();
        break;
    case InfoStep::prefill_result_date:
        results.select_date.set_text(today);
        break;
    case InfoStep::prefill_report_dates:
        report.fromDate.set_text(today);
        report.toDate.set_text(today);
        break;
    case InfoStep::close_result_calendar:
        results.resultCalendar.hide();
        break;
    case InfoStep::close_from_calendar:
        report.reportFromCalendar.hide();
        break;
    case InfoStep::close_to_calendar:
        report.reportToCalendar.hide();
        break;
    case InfoStep::close_calendars:
        close_calendars();
        break;
    }
}

void InfoWindow::close_calendars() {
    // The search goes through all levels below the page, so it also finds the history calendars
    // and any calendar added later.
    for (Calendar* calendar : page_.findChildren<Calendar*>()) {
        calendar->hide();
    }
}

} // namespace zelvane
