/*
 * Declares the three-digit screen, which joins the digit boards, the sliding bars, the wheels and
 * the ticket services on top of the shared ticket visit. Betting changes the board inherited from
 * the base, and the bars show its totals for each kind. The draw goes through the overridden
 * steps, from countdown to `show_result`. Several members are built from earlier ones, so the
 * order of declaration matters.
 */
#pragma once

#include "games/common/bonus_animations.h"
#include "games/common/digit_texts.h"
#include "games/three_digit/three_digit_rules.h"
#include "widgets/win_popup.h"

namespace zelvane {

/// Screen 8, the three-digit draw: singles, doubles and the triples 000 to 999.
class ThreeDigitVisit : public TicketVisit {
public:
    ThreeDigitVisit(const Context& context, TicketGame& game);

    void open_betting() override;
    void close_betting() override;

private:
    // The boards, in three_digit_board.cpp.
    void lay_out_spots();
    void lay_out_buttons();
    void show_spot(int spot) override;
    void reset_board() override;
    // Remove mode has no flag of its own, so selecting any coin ends it.
    bool removing() const { return coins.selected() == CoinRack::none; }
    void add_tripple_coin_fn(int spot);
    void trippleFun_betRemoving(int spot);
    void group_bet(const NumberSheet::Line& line);
    void group_removal(const NumberSheet::Line& line);
    void selectNumbersRandomly(const DigitBoards::RandomPick& random_pick);
    void tripple_previous_bet_fn();
    void tripple_double_bet_fn();
    void triple_clear_all_fn();
    void trippleBettingfN(const Group& spots);
    void tripple_betRemoving_fn(const Group& spots);
    void show_stakes();
    void display_balanceTxt() const;
    void triple_activate_buttons();

    // The draw, in three_digit_visit.cpp.
    void lay_out_bars();
    void lay_out_strip();
    void lay_out_info();
    void show_kind_wins() const;
    void hide_win() const;
    void show_last_result(int result) override { wheels_.rest_on(result); }
    void draw_strip(const Value& strip) override;
    void show_countdown(int remaining) override;
    void mark_second(int remaining) override;
    void closing_second() override;
    void read_win_extras(const Value& reply) override;
    void start_spin(const Win& win) override;
    bool turn_wheels() override { return wheels_.advance(); }
    void show_result(const Win& win) override;

    // The two texts of one bar: the amount staked on its kind and the amount won. The pointers do
    // not own the fields.
    struct BarTexts {
        Kind kind;
        TextField* bet_txt;
        TextField* win_txt;
    };
    struct StripSlot {
        DigitTexts digits;
        /// Its state is the multiplier.
        Clip* bonus;
        TextField* time;
    };

    DigitBoards boards_{*this, board, three_digit::board_names};
    // Takes `boards_` in its constructor and so must stay declared below it.
    BetBars bars_{*this, boards_, three_digit::tracks, std::nullopt};
    std::vector<BarTexts> bar_texts_;
    // Starts at zero, is filled from the win reply and is zeroed again when betting closes.
    PerKind<double> kind_wins_{};
    std::vector<StripSlot> strip_;

    /// A bet button is enabled in state 2 and disabled in state 1.
    Clip& tripple_previous_btn_ = place("tripple_previous_btn");
    // Shares its place with `tripple_previous_btn_`; `triple_activate_buttons` makes exactly one
    // of the two visible.
    Clip& triple_double_btn_ = place("triple_double_btn");
    Clip& triple_clear_btn_ = place("triple_clear_btn");
    Clip& triple_remove_btn_ = place("triple_remove_btn");

    DigitWheels wheels_{*this, {.cruise_frames = 96, .units_speed = 15, .last_speed = 1}};
    Clip& inner_rotating_wheel_ = place("inner_rotating_wheel");
    Clip& winGlow_ = place_hidden("winGlow");
    // The names run from the hundreds down, as in the strip, so for 472 `tripleNo` shows the 4 and
    // `singleNo` the 2.
    DigitTexts glow_digits_{winGlow_, {"tripleNo", "doubleNo", "singleNo"}};
    /// Its state is the multiplier.
    Clip& tripleCenter_ = place_hidden("tripleCenter");
    TextField& winTxt_ = tripleCenter_.place<TextField>("winTxt");
    WinPopup& tripplewin_popup_ = place<WinPopup>("tripplewin_popup");
    BonusAnimations bonus_animations_{*this, "tripple_wincoin", 1};

    // Bound to the info page of this visit; the constructor adds the handler that shows the answer
    // to a claim.
    TicketServices services_{calls(), info(), three_digit::services};
};

} // namespace zelvane
