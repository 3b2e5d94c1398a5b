/*
 * Declares the screen of the ten-number wheel, built on the shared ticket visit, whose virtual
 * steps it overrides for its board, countdown and spin. Its clips are placed by the member
 * initialisers, before the constructor's body lays out the board and the strip. The structs and
 * references point at placed clips and do not own them.
 */
#pragma once

#include "games/common/wheel_spin.h"
#include "games/ten_number/ten_number_rules.h"
#include "widgets/win_popup.h"

namespace zelvane {

/// Screen 4, the ten-number wheel: 0 to 9, odd and even.
class TenNumberVisit : public TicketVisit {
public:
    TenNumberVisit(const Context& context, TicketGame& game);

    void enter() override;
    void back() override { exit_game(); }

private:
    // The board, in ten_number_board.cpp.
    void lay_out_board();
    void show_spot(int spot) override;
    void reset_board() override;
    void add_fortune_coin_fn(int spot);
    void group_bet(const Group& spots);
    void fortune_double_fn();
    void fortune_clear_fn();
    void fortune_previous_bet_fn();

    // The draw, in ten_number_visit.cpp.
    void show_last_result(int result) override { fortune_wheel_.rest_on(result); }
    void draw_strip(const Value& strip) override;
    void show_countdown(int remaining) override;
    void mark_second(int remaining) override;
    void closing_second() override;
    void start_spin(const Win& win) override;
    // Passes on the answer of `advance()`, so the spin itself decides what the caller learns about
    // its progress.
    bool turn_wheels() override { return spin_.advance(); }
    void show_result(const Win& win) override;

    struct NumberSpot {
        Clip* clip;
        TextField* stake;
    };
    // The fields of one past draw; `draw_strip` matches a slot to the entry with the same index.
    struct StripSlot {
        TextField* number;
        TextField* time;
        /// Its state is the number plus 1. The last slot has no box.
        Clip* box = nullptr;
    };

    std::vector<NumberSpot> fortune_positions_array_;
    std::vector<StripSlot> strip_;
    Wheel& fortune_wheel_ =
        place<Wheel>("fortune_wheel", Wheel::indexed(ten_number::fortune_lastpositionArray));
    // Holds on to `fortune_wheel_`, so it must stay declared after it: members are initialised in
    // the order of their declaration.
    WheelSpin spin_{fortune_wheel_, {.cruise_frames = 146, .last_speed = 3}};
    Clip& singleTavrin_ = place_hidden("singleTavrin");
    Clip& single_crrt_ = place("single_crrt");
    /// Its state is the multiplier.
    Clip& singleCenter_ = place_hidden("singleCenter");
    // Placed inside `singleCenter_`, so that clip must be declared first, and hiding it hides this
    // number too.
    TextField& winTxt_ = singleCenter_.place<TextField>("winTxt");
    WinPopup& nivo_youWin_popup_ = place<WinPopup>("nivo_youWin_popup");
};

} // namespace zelvane
