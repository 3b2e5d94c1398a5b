/*
 * Runs a ticket game's visit by linking the draw cycle, the purchase and the info window. `enter`
 * shows the last draw and starts the cycle, which calls back as seconds pass, at the closing
 * second, when the win is settled, for the spin and for the next draw. Stakes go through the
 * board, and `purchase_.in_flight()` decides whether they still belong to the player or to a
 * ticket under way.
 */
#include "games/common/ticket_visit.h"

#include "display/number_text.h"
#include "platform/sounds.h"

namespace zelvane {

// The pieces keep references to `calls_` and to parts of `rules`, so `calls_` must be declared
// ahead of them and `rules` must outlive the visit.
TicketVisit::TicketVisit(const Context& context, TicketGame& game, const TicketRules& rules)
    : Visit(game.protocol().screen, context, rules.table),
      labels_(rules.labels),
      calls_(*this, game),
      cycle_(calls_, rules.cycle, *this),
      purchase_(calls_, rules.purchase, [this] { ticket_accepted(); }),
      info_(calls_, rules.info),
      next_draw_label_(place<TextField>(labels_.next_draw)) {
    offer_bet_details(calls_, info_, rules.details);
    if (labels_.player) {
        place<TextField>(labels_.player).set_text(session().user_name);
        draw_counter_ = &place<TextField>(labels_.draw_counter);
    }
}

void TicketVisit::enter() {
    const Draw& draw = calls_.game().draw();
    if (draw.last_result) {
        show_last_result(*draw.last_result);
    }
    show_draw_counter(draw.game_count);
    reset_board();
    show_draw();
    cycle_.start();
}

void TicketVisit::closing_second() {
    // Closes betting first, so that no stake can join the ticket that `auto_buy` may send.
    close_betting();
    play(sounds::no_more_bets);
    if (cycle_.takes_tickets()) {
        purchase_.auto_buy();
    }
}

void TicketVisit::reset_board() {
    board.reset();
    show_money();
}

void TicketVisit::wipe_marks_on_press() {
    betting.add(*this, Pointer::press, [this] {
        if (board.empty()) {
            reset_board();
        }
    });
}

bool TicketVisit::stake(int spot) {
    const Board::Placing placing = board.place(spot, coins.selected());
    if (placing == Board::Placing::placed) {
        show_money();
        info_line.clear();
        win_text.clear();
    } else if (placing == Board::Placing::balance_too_low) {
        ask_for_top_up();
    }
    return placing == Board::Placing::placed;
}

bool TicketVisit::repeat_ticket() {
    if (!board.can_repeat()) {
        return false;
    }
    board.repeat();
    show_money();
    win_text.clear();
    return true;
}

bool TicketVisit::repeat_or_ask_for_top_up() {
    // `repeat_ticket` makes its own check, so this one just adds the message.
    if (!board.can_afford_previous()) {
        ask_for_top_up();
    }
    return repeat_ticket();
}

void TicketVisit::second_passed(int remaining) {
    // In a draw of 60 seconds the first count shown is 59, while `mark_second` gets 60 as well.
    if (remaining < session().game_time) {
        show_countdown(remaining);
    }
    mark_second(remaining);
}

// The balance is shown only after the spin, so as not to give the result away. Stakes that were
// never bought stay deducted until then, as they do from the balance that a claim brings meanwhile.
void TicketVisit::settled(double credit) {
    if (purchase_.in_flight()) {
        // The board's stakes are in the ticket already sent, so they are not deducted from this
        // credit.
        session().game_balance = credit;
    } else {
        board.adopt_balance(credit);
    }
}

void TicketVisit::spin(const Win& win) {
    start_spin(win);
    frames_.every_frame([this, win] {
        if (turn_wheels()) {
            end_spin(win);
        }
    });
}

void TicketVisit::next_draw() {
    countdown_text.clear();
    show_balance();
    show_draw();
}

void TicketVisit::show_draw() {
    const Draw& draw = calls_.game().draw();
    draw_strip(draw.strip);
    next_draw_label_.set_text(labels_.next_draw_text(draw.next_draw_time));
    // An unanswered purchase keeps betting closed, even into the next draw.
    if (cycle_.starts_open() && !purchase_.in_flight()) {
        info_line.set_text(labels_.betting_opens);
        play(sounds::place_your_bets);
        open_betting();
    }
}

void TicketVisit::show_draw_counter(double game_count) const {
    if (draw_counter_) {
        draw_counter_->set_text(labels_.draw_counter_prefix + plain_number(game_count));
    }
}

void TicketVisit::end_spin(const Win& win) {
    // Stops the frames first, or `turn_wheels` would be called again after the last frame.
    frames_.stop();
    stop_sounds();
    // The counter moves on to the coming draw: a win reply with 41 shows 42.
    show_draw_counter(win.game_count + 1);
    // Has to precede `reset_board`, which empties the board without giving anything back. Stakes
    // of an unanswered ticket are not refunded, since the server may yet accept them.
    if (!purchase_.in_flight()) {
        board.refund_all();
    }
    reset_board();
    win_text.set_text(plain_number(win.amount));
    show_result(win);
    cycle_.restart();
}

void TicketVisit::ticket_accepted() {
    // The stakes are paid for, so they go without a refund. `send` closed betting, and it reopens
    // here only if the draw still takes bets.
    reset_board();
    if (cycle_.takes_bets()) {
        open_betting();
    }
}

} // namespace zelvane
