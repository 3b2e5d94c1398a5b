/*
 * Declares the screen of the two-digit draw as one class with a betting half and a drawing half.
 * The shared base reaches it through the overrides, while handlers wired to the clips call the
 * private betting methods. The halves meet in spots_, which the betting layout fills and the
 * result uses to mark winners. Members are initialised in the order of declaration, before the
 * constructor's body lays out the board, and several are built from earlier ones, so that order
 * matters.
 */
#pragma once

#include "display/gauge.h"
#include "games/common/bonus_animations.h"
#include "games/common/number_sheet.h"
#include "games/common/wheel_spin.h"
#include "games/two_digit/two_digit_rules.h"
#include "widgets/win_popup.h"

namespace zelvane {

/// Screen 6, the two-digit draw: andar and bahar digits, and the doubles 00 to 99.
class TwoDigitVisit : public TicketVisit {
public:
    TwoDigitVisit(const Context& context, TicketGame& game);

    void close_betting() override;

private:
    // The board, in two_digit_board.cpp.
    void lay_out_spots();
    void lay_out_lines();
    void lay_out_buttons();
    void show_spot(int spot) override;
    void reset_board() override;
    void show_money_without_win() const;
    void add_double_coin_fn(int spot);
    void double_betRemoving_fn(int spot);
    void group_bet(const NumberSheet::Line& line);
    void mouseover_fn1(int spot);
    void highlight_line(const NumberSheet::Line& line);
    void end_line_highlight(const NumberSheet::Line& line);
    void doublRandPick_function(int count);
    void double_double_bet_fn();
    void multiply_stakes(int factor);

    // The draw, in two_digit_visit.cpp.
    void lay_out_strip();
    void draw_strip(const Value& strip) override;
    void show_last_result(int result) override;
    void count_set(int remaining) override;
    void set_timer_bar(int remaining);
    void show_countdown(int remaining) override;
    void mark_second(int remaining) override;
    void closing_second() override;
    void start_spin(const Win& win) override;
    bool turn_wheels() override;
    void show_result(const Win& win) override;
    void DisplyWin_no1(int result);

    // Borrowed pointers to fields placed on the screen, one box for each past draw.
    struct StripBox {
        TextField* andar;
        TextField* bahar;
        TextField* number;
        TextField* bonus;
        TextField* time;
    };

    // The last argument is where the doubles start on the board, so that the sheet's spots serve
    // directly as board numbers.
    NumberSheet& dbl_double_window_ =
        place<NumberSheet>("dbl_double_window", "double_", "", two_digit::doubles);
    // Indexed by board spot number.
    std::vector<double_point_252*> spots_;
    std::vector<StripBox> strip_;

    /// A clock's state is the seconds elapsed, and its value the length of the draw.
    Gauge& double_clock_ = place<Gauge>("double_clock");
    Gauge& double_clock240_ = place<Gauge>("double_clock240");
    /// Its value is its width.
    Gauge& timerLine_ = place<Gauge>("timerLine");
    Clip& time_blink_ = place("time_blink");

    // The angles include whole turns: digit 0 rests at 1116 here and at -1044 on wheel 2, and both
    // come to 36 degrees.
    Wheel& double_wheel1_ =
        place<Wheel>("double_wheel1", Wheel::indexed(two_digit::double_last_posArr1));
    Wheel& double_wheel2_ =
        place<Wheel>("double_wheel2", Wheel::indexed(two_digit::double_last_posArr2));
    // Each spin is built on its wheel, so the wheels must be declared first.
    WheelSpin tens_spin_{double_wheel1_, {.cruise_frames = 0, .last_speed = 3}};
    WheelSpin units_spin_{double_wheel2_, {.cruise_frames = 0, .last_speed = 3, .direction = -1}};

    Clip& wheel_arrow_ = place_hidden("wheel_arrow");
    TextField& wheel_1_txt_ = wheel_arrow_.place<TextField>("wheel_1_txt");
    TextField& wheel_2_txt_ = wheel_arrow_.place<TextField>("wheel_2_txt");
    // Delays the arrow after a result; start_spin stops it.
    Timer wheelArrow_timer_{*this};
    Clip& doubleCenter_ = place("doubleCenter");
    TextField& center_txt_ = doubleCenter_.place("box").place<TextField>("txt");
    Clip& center_bonus_ = doubleCenter_.place("bonus");
    WinPopup& doublewin_popup_ = place<WinPopup>("doublewin_popup");
    BonusAnimations bonus_animations_{*this, "double_wincoin", 1};

    TicketServices services_{calls(), info(), two_digit::services};
};

} // namespace zelvane
