#pragma once

#include "games/common/game_calls.h"
#include "games/common/info_rules.h"
#include "widgets/info_sections.h"

namespace zelvane {

/// The info window of a ticket game: a day's results, the agent's tickets, the rules and the sales
/// report. None of its failures closes the game.
class InfoWindow {
public:
    InfoWindow(const GameCalls& calls, const InfoRules& rules);

    InfoPage& page() const { return page_; }
    info_gamehistory_175& history() const { return page_.info_gamehistory; }
    Clip& button() const { return button_; }

    /// Lets the info button answer until betting next closes.
    void arm_button();

    /// Controls of the History tab that only some games have.
    void offer_show_all();
    void offer_second_reload();
    void offer_history_dates();

    void run(const InfoSteps& steps);
    void ask_history();
    /// The id of the ticket selected on the History tab.
    std::optional<QString> selected_ticket() const;

    void set_message(const QString& text) const { page_.info_txt.set_text(text); }
    /// Writes on the window's message line and on the game's info line.
    void set_both_lines(const QString& text) const;
    void enable_claims(bool enabled) const;

private:
    void wire_tabs();
    void wire_sections();
    void wire_calendar(Clip& opener, Calendar& calendar, const InfoSteps& steps);

    void open();
    void close();
    void show_tab(const Clip& tab);
    void reload();
    void run(InfoStep step);
    void close_calendars();

    void ask_results();
    void ask_report();
    void show_results(const Value& reply);
    void show_history(const Value& reply);
    void show_report(const Value& reply);
    /// Tells whether the reply has data, and says so when it has none.
    bool has_data(const Value& reply) const;

    const GameCalls& calls_;
    Visit& visit_;
    const InfoRules& rules_;
    InfoPage& page_;
    Clip& button_;
    /// The rows of the last history that the server gave.
    Rows kept_history_;
};

} // namespace zelvane
