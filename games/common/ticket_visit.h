#pragma once

#include "games/common/bet_details.h"
#include "games/common/draw_cycle.h"
#include "games/common/info_window.h"
#include "games/common/purchase.h"
#include "games/common/time_text.h"

namespace zelvane {

struct LabelRules {
    const char* next_draw;
    /// Makes the label of the next draw's HH:MM:SS.
    QString (*next_draw_text)(const QString&) = am_pm_fun;
    /// Null in a game that shows neither the player nor the draw counter.
    const char* player = nullptr;
    const char* draw_counter = nullptr;
    const char* draw_counter_prefix = "Game ID: ";
    const char* betting_opens = "Place your bets.";
};

/// The values that make one ticket game differ from the other five.
struct TicketRules {
    TableRules table;
    LabelRules labels;
    CycleRules cycle;
    PurchaseRules purchase;
    DetailsRules details;
    InfoRules info;
};

/// A visit of one of the six games that sell tickets. It joins the draw cycle, the purchase and the
/// info window; a game adds its board, its wheels and its result strip.
class TicketVisit : public Visit, private DrawCycle::Listener {
public:
    void enter() override;

protected:
    TicketVisit(const Context& context, TicketGame& game, const TicketRules& rules);

    /// Sets the wheels at entry. Without a last result they stay at 0 degrees.
    virtual void show_last_result(int result) = 0;
    virtual void draw_strip(const Value& strip) = 0;

    /// Each second: the count, unless it exceeds the draw's length, and then what marks the second.
    virtual void show_countdown(int remaining) = 0;
    virtual void mark_second(int remaining) = 0;
    void count_set(int /*remaining*/) override {}
    void read_win_extras(const Value& /*reply*/) override {}
    void closing_second() override;

    virtual void start_spin(const Win& win) = 0;
    /// One display frame of the spin. Tells whether it was the last.
    virtual bool turn_wheels() = 0;
    /// The wheels have stopped, all sound has been stopped and the board has been reset.
    virtual void show_result(const Win& win) = 0;

    /// Empties the board without a refund.
    virtual void reset_board();
    /// Lets any press on an empty board wipe the marks of the last draw.
    void wipe_marks_on_press();

    /// Stakes the selected coin. A stake takes the place of the last message and the last win.
    bool stake(int spot);
    /// Stakes the last ticket again, if the board is empty and the balance covers it.
    bool repeat_ticket();
    /// The same, but a balance that is too low is pointed out.
    bool repeat_or_ask_for_top_up();

    const GameCalls& calls() const { return calls_; }
    InfoWindow& info() { return info_; }
    Clip& buy_button() const { return purchase_.buy_button(); }
    TextField& next_draw_label() const { return next_draw_label_; }

private:
    void second_passed(int remaining) override;
    void settled(double credit) override;
    void spin(const Win& win) override;
    void next_draw() override;

    void show_draw();
    void show_draw_counter(double game_count) const;
    void end_spin(const Win& win);
    void ticket_accepted();

    const LabelRules& labels_;
    GameCalls calls_;
    DrawCycle cycle_;
    Purchase purchase_;
    InfoWindow info_;
    Timer frames_{*this};
    TextField& next_draw_label_;
    TextField* draw_counter_ = nullptr;
};

} // namespace zelvane
