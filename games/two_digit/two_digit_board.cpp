/*
 * Builds the spots, lines and buttons of the two-digit board and turns pointer events into changes
 * of stake. A spot number is both the board's key for a stake and the index of its clip in spots_,
 * so the two must agree. Handlers change the stakes and then bring the spots, the money or the win
 * text up to date. Hovering changes only what is drawn: a spot or a line shows its stakes until
 * the pointer leaves, and then goes back to its ordinary look.
 */
#include <algorithm>

#include "games/two_digit/two_digit_visit.h"
#include "platform/sounds.h"

namespace zelvane {

using namespace two_digit;

void TwoDigitVisit::lay_out_spots() {
    board.add_spots(20, 10000);
    board.add_spots(100, 1000);
    // The order must follow andar 0, bahar 10 and doubles 20, because a place in spots_ is the
    // board's spot number: digit 3 of bahar is entry 13.
    for (const auto& kind : {place_digit_spots(*this, "Asingle_"),
                             place_digit_spots(*this, "Bsingle_"), dbl_double_window_.points()}) {
        spots_.insert(spots_.end(), kind.begin(), kind.end());
    }
    for (const int spot : board.all_spots()) {
        Clip& clip = *spots_[spot];
        betting.add(clip, Pointer::press, [this, spot] { add_double_coin_fn(spot); });
        betting.add(clip, Pointer::secondary_press, [this, spot] { double_betRemoving_fn(spot); });
        betting.add(clip, Pointer::over, [this, spot] { mouseover_fn1(spot); });
    }
}

void TwoDigitVisit::lay_out_lines() {
    // The handlers keep a reference to the line, so the sheet's lines must stay in place as long
    // as the buttons are wired.
    for (const NumberSheet::Line& line : dbl_double_window_.lines()) {
        betting.add(*line.button, Pointer::press, [this, &line] { group_bet(line); });
        betting.add(*line.button, Pointer::over, [this, &line] { highlight_line(line); });
        betting.add(*line.button, Pointer::secondary_press, [this, &line] {
            line.button->set_state(1);
            for (const int spot : line.spots) {
                double_betRemoving_fn(spot);
            }
        });
    }
}

void TwoDigitVisit::lay_out_buttons() {
    for (const int count : {5, 10, 15, 20, 25, 50, 75}) {
        betting.add(place(numbered("doublRand_", count)), Pointer::click,
                    [this, count] { doublRandPick_function(count); });
    }
    betting.add(place("double_previous_btn"), Pointer::click,
                [this] { repeat_or_ask_for_top_up(); });
    betting.add(place("double_double_btn"), Pointer::press, [this] { double_double_bet_fn(); });
    betting.add(place("double_tripple_btn"), Pointer::press, [this] { multiply_stakes(3); });
    betting.add(place("double_clear_btn"), Pointer::press, [this] {
        board.refund_all();
        reset_board();
    });
    wipe_marks_on_press();
}

void TwoDigitVisit::show_spot(int spot) {
    spots_[spot]->show_value(board.stake(spot));
}

void TwoDigitVisit::reset_board() {
    TicketVisit::reset_board();
    dbl_double_window_.unlight_lines();
    win_text.clear();
}

void TwoDigitVisit::show_money_without_win() const {
    show_money();
    win_text.clear();
}

void TwoDigitVisit::add_double_coin_fn(int spot) {
    if (coins.selected() <= session().game_balance) {
        play(sounds::tripple_coin_snd);
    }
    stake(spot);
}

// The spot goes on showing its stake of 0 until the pointer leaves it.
void TwoDigitVisit::double_betRemoving_fn(int spot) {
    if (board.take_back(spot)) {
        spots_[spot]->show_stake(0);
        show_money();
    }
}

void TwoDigitVisit::group_bet(const NumberSheet::Line& line) {
    // One coin must leave something over: with 10 left and a coin of 10 the whole line is ignored.
    if (session().game_balance <= coins.selected()) {
        return;
    }
    line.button->set_state(2);
    play(sounds::tripple_coin_snd);
    for (const int spot : line.spots) {
        stake(spot);
    }
}

// The end of a highlight is not one of the betting controls: it must come even if betting closes.
void TwoDigitVisit::mouseover_fn1(int spot) {
    spots_[spot]->show_stake(board.stake(spot));
    spots_[spot]->wire(Pointer::out, [this, spot] { show_spot(spot); });
}

void TwoDigitVisit::highlight_line(const NumberSheet::Line& line) {
    if (line.button->state() != 1) {
        return;
    }
    line.button->set_state(2);
    for (const int spot : line.spots) {
        spots_[spot]->show_stake(board.stake(spot));
    }
    line.button->wire(Pointer::out, [this, &line] { end_line_highlight(line); });
}

void TwoDigitVisit::end_line_highlight(const NumberSheet::Line& line) {
    for (const int spot : line.spots) {
        show_spot(spot);
    }
    // A line with stakes on all its spots stays lit; a single spot at 0 puts it out.
    if (std::ranges::any_of(line.spots, [this](int spot) { return board.stake(spot) == 0; })) {
        line.button->set_state(1);
    }
    line.button->unwire(Pointer::out);
}

void TwoDigitVisit::doublRandPick_function(int count) {
    // Refunding first makes a new pick replace the earlier doubles; stakes on andar and bahar
    // stay.
    board.refund(dbl_double_window_.spots());
    show_money_without_win();
    for (const int spot : pick(dbl_double_window_.spots(), count)) {
        stake(spot);
    }
}

void TwoDigitVisit::double_double_bet_fn() {
    // Doubling costs the present total once more, so 60 staked with 50 left asks for a top-up;
    // multiply_stakes still runs after that.
    if (board.total() > session().game_balance) {
        ask_for_top_up();
    }
    multiply_stakes(2);
}

// The order decides which stakes grow when the balance runs short.
void TwoDigitVisit::multiply_stakes(int factor) {
    // Spots go in pairs, 0 with 10 up to 9 with 19, ahead of the doubles.
    for (int digit = 0; digit < 10; ++digit) {
        board.multiply({andar + digit, bahar + digit}, factor);
    }
    board.multiply(dbl_double_window_.spots(), factor);
    show_money_without_win();
}

} // namespace zelvane
