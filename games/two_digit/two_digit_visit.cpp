/*
 * Runs the draw on screen, from countdown to spin to result, and fills the strip of past draws.
 * count_set picks a clock by the length of the draw, and show_countdown then moves the one that is
 * visible. start_spin sets both wheels going, turn_wheels advances them step by step, and
 * show_result rests them on the drawn digits and marks the winning spots. The wheels split a
 * result the same way at each stage: tens on wheel 1, units on wheel 2.
 */
#include "games/two_digit/two_digit_visit.h"

#include "platform/sounds.h"

namespace zelvane {
namespace {

using namespace two_digit;

constexpr Sound doubel_drum6{"tripple_wheel"};
constexpr int strip_length = 6;
constexpr const char* no_more_bets_text = "No more bets.";

/// The timer bar fills its track at 120 seconds.
constexpr double track_width = 254.2;
// About 2.12 units of width a second, so 60 seconds left give 127.1.
constexpr double incr = track_width / 120;

} // namespace

TwoDigitVisit::TwoDigitVisit(const Context& context, TicketGame& game)
    : TicketVisit(context, game, rules) {
    lay_out_spots();
    lay_out_lines();
    lay_out_buttons();
    lay_out_strip();
    services_.offer_cancel_and_reprint();
    services_.offer_claim_box("double_claim_txt", "double_claim_btn");
    info().offer_show_all();
    info().offer_second_reload();
    coins.show_none();
    info_line.set_text(rules.labels.betting_opens);
}

void TwoDigitVisit::close_betting() {
    TicketVisit::close_betting();
    coins.show_none();
    doublewin_popup_.hide();
    win_text.clear();
}

void TwoDigitVisit::lay_out_strip() {
    for (int i = 0; i < strip_length; ++i) {
        const auto text = [&](const char* family) {
            return &place<TextField>(numbered(family, i));
        };
        strip_.push_back({text("Asingle_hst_"), text("Bsingle_hst_"), text("double_hst_"),
                          text("bonus_hst_"), text("time_hst_")});
    }
}

void TwoDigitVisit::draw_strip(const Value& strip) {
    if (strip["double_history_andar"].missing()) {
        return;
    }
    // The keys hold parallel lists: box i takes entry i of each.
    for (int i = 0; const StripBox& box : strip_) {
        const auto entry = [&](const char* key) { return strip[key].at(i); };
        const auto digit = [](const Value& value) {
            return value.whole_up_to(9) ? value.text() : QString();
        };
        const std::optional<int> result = protocol.result(entry("double_history"));
        const double bonus = entry("double_history_bonus").number_if_any().value_or(0);

        box.number->set_text(result ? padded(*result, 2) : QString());
        box.andar->set_text(result ? digit(entry("double_history_andar")) : QString());
        box.bahar->set_text(result ? digit(entry("double_history_bahar")) : QString());
        box.time->set_text(entry("double_history_time").text());
        if (!result) {
            box.bonus->clear();
        } else if (bonus >= 1) {
            // A bonus of 1 reads N and a bonus of 2 reads 2x.
            box.bonus->set_text(bonus == 1 ? "N" : plain_number(bonus) + 'x');
        }
        // A continue above would skip this step and give the next box the same entry.
        ++i;
    }
}

void TwoDigitVisit::show_last_result(int result) {
    double_wheel1_.rest_on(result / 10);
    double_wheel2_.rest_on(result % 10);
}

void TwoDigitVisit::count_set(int remaining) {
    const double game_time = session().game_time;
    // Both clocks are given the length, but only the one for this draw is visible; show_countdown
    // relies on that to choose.
    double_clock_.set_visible(game_time == 120);
    double_clock240_.set_visible(game_time != 120);
    double_clock_.set_value(game_time);
    double_clock240_.set_value(game_time);
    set_timer_bar(remaining);
}

void TwoDigitVisit::set_timer_bar(int remaining) {
    // Longer draws start with a full track: 240 seconds would give 508.4, so the bar begins to
    // shrink only below 120.
    timerLine_.set_value(std::min(incr * remaining, track_width));
}

void TwoDigitVisit::show_countdown(int remaining) {
    Gauge& draw_clock = double_clock_.visible() ? double_clock_ : double_clock240_;
    // With 45 seconds left of 120 the clock is at state 75.
    draw_clock.set_state(session().game_time - remaining);
    set_timer_bar(remaining);
    countdown_text.set_text(QString::number(remaining));
    countdown_text.set_color(remaining < 11 ? 0xFF0000 : 0xFFFFFF);
    if (remaining < 11) {
        info_line.set_text(no_more_bets_text);
    }
    if (remaining < 10) {
        play(sounds::tripple_snd);
    }
}

void TwoDigitVisit::mark_second(int remaining) {
    // The blink restarts at 15, 14, 13 and 12, just ahead of the closing second of 11 set in the
    // rules.
    if (remaining >= 12 && remaining <= 15) {
        time_blink_.play_from(1);
    }
}

void TwoDigitVisit::closing_second() {
    time_blink_.set_state(1);
    info_line.set_text(no_more_bets_text);
    TicketVisit::closing_second();
}

void TwoDigitVisit::start_spin(const Win& win) {
    tens_spin_.start(double_wheel_pos[win.result / 10]);
    units_spin_.start(double_wheel_pos1[win.result % 10]);
    // An arrow still waiting from the last result would otherwise appear during the new spin.
    wheelArrow_timer_.stop();
    wheel_arrow_.hide();
    doubleCenter_.set_state(1);
    center_bonus_.set_state(1);
    play(doubel_drum6);
    info_line.set_text("For Amusement Only No Cash Value");
}

bool TwoDigitVisit::turn_wheels() {
    tens_spin_.advance();
    // The units wheel answers for both, as the two spins have the same settings apart from
    // direction.
    return units_spin_.advance();
}

void TwoDigitVisit::show_result(const Win& win) {
    play(sounds::for_wheel_end_snd);
    show_last_result(win.result);
    wheel_1_txt_.set_text(QString::number(win.result / 10));
    wheel_2_txt_.set_text(QString::number(win.result % 10));
    wheelArrow_timer_.once(std::chrono::milliseconds(500), [this] { wheel_arrow_.show(); });
    center_txt_.set_text(padded(win.result, 2));
    center_bonus_.set_state(win.multiplier);
    doubleCenter_.play_from(2);
    doublewin_popup_.announce(win.amount);
    DisplyWin_no1(win.result);
    bonus_animations_.play_for(win.multiplier);
}

void TwoDigitVisit::DisplyWin_no1(int result) {
    // Result 47 marks spots 7, 14 and 67.
    spots_[andar + result % 10]->show_drawn();
    spots_[bahar + result / 10]->show_drawn();
    spots_[doubles + result]->show_drawn();
}

} // namespace zelvane
