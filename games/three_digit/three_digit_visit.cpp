/*
 * Builds the three-digit screen and runs its draw, from countdown through spin to result. The
 * constructor calls the layout methods, which fill the lists of bar texts and strip slots that
 * later steps walk through. The wins for each kind are stored by `read_win_extras` and appear only
 * when `show_result` writes them to the bars. `start_spin` hides the centre and the previous win,
 * and `show_result` sets the new values before it shows the centre again.
 */
#include "games/three_digit/three_digit_visit.h"

#include "platform/sounds.h"

namespace zelvane {
namespace {

using namespace three_digit;

constexpr int strip_length = 10;
constexpr const char* no_more_bets_text = "No more bets.";

// 16 and above give the first colour, 15 to 11 the second, and 10 and below the last.
unsigned countdown_color(int remaining) {
    if (remaining < 11) {
        return 0xFA2A05;
    }
    return remaining <= 15 ? 0xEABA53 : 0xFFCC00;
}

} // namespace

ThreeDigitVisit::ThreeDigitVisit(const Context& context, TicketGame& game)
    : TicketVisit(context, game, rules) {
    lay_out_spots();
    lay_out_buttons();
    lay_out_bars();
    lay_out_strip();
    lay_out_info();
    coins.show_none();
    info_line.set_text(rules.labels.betting_opens);
}

void ThreeDigitVisit::lay_out_bars() {
    for (const Kind kind : kinds) {
        // A kind may have more than one bar, so each bar gets its own entry and the same total is
        // written to all bars of that kind.
        for (Clip* bar : bars_.bars_of(kind)) {
            bar_texts_.push_back(
                {kind, &bar->place<TextField>("bet_txt"), &bar->place<TextField>("win_txt")});
        }
    }
    show_kind_wins();
}

// In this game's strip it is `single_hst_` that holds the hundreds.
void ThreeDigitVisit::lay_out_strip() {
    for (int i = 0; i < strip_length; ++i) {
        strip_.push_back({DigitTexts(*this, {numbered("single_hst_", i), numbered("double_hst_", i),
                                             numbered("tripple_hst_", i)}),
                          &place(numbered("tripple_hst_bonus", i)),
                          &place<TextField>(numbered("hst_t_", i))});
    }
}

void ThreeDigitVisit::lay_out_info() {
    info().offer_history_dates();
    info().arm_button();
    Clip& message_clip = info().page().place_hidden("info");
    auto& text = message_clip.place<TextField>("info_txt");
    // The captured references lead to clips placed in the info page, not to locals of this method,
    // so the callback can outlive the call as long as those clips exist.
    services_.on_claim_answered = [&message_clip, &text](bool added, const QString& message) {
        text.set_text(added ? message + '.' : message);
        message_clip.show_and_play(2);
    };
}

void ThreeDigitVisit::show_kind_wins() const {
    for (const BarTexts& bar : bar_texts_) {
        bar.win_txt->set_text(two_decimals(kind_wins_[bar.kind]));
    }
}

void ThreeDigitVisit::hide_win() const {
    win_text.clear();
    tripplewin_popup_.hide();
}

void ThreeDigitVisit::draw_strip(const Value& strip) {
    for (int i = 0; i < strip_length; ++i) {
        const StripSlot& slot = strip_[i];
        // The singles column decides whether a slot has an entry at all. For a missing one only
        // the bonus is hidden; digits and time stay as they are.
        if (strip["tripple_history_singles"].at(i).missing()) {
            slot.bonus->hide();
            continue;
        }
        // The full result comes from the triples column, and `digits` spreads it over the three
        // texts.
        const std::optional<int> result = protocol.result(strip["tripple_history_tripples"].at(i));
        slot.digits.show(result);
        // An entry without a multiplier falls back to state 1.
        slot.bonus->set_state(strip["tripple_history_bonus"].at(i).number_if_any().value_or(1));
        slot.bonus->set_visible(result.has_value());
        slot.time->set_text(strip["tripple_history_draw_time"].at(i).text());
    }
}

void ThreeDigitVisit::show_countdown(int remaining) {
    countdown_text.set_text(padded(remaining, 2));
    countdown_text.set_color(countdown_color(remaining));
}

void ThreeDigitVisit::mark_second(int remaining) {
    if (remaining < 10) {
        winGlow_.hide();
        info_line.set_text(no_more_bets_text);
    }
}

void ThreeDigitVisit::closing_second() {
    TicketVisit::closing_second();
    // Set after the shared step, so this text is the one that remains on the line.
    info_line.set_text(no_more_bets_text);
}

void ThreeDigitVisit::read_win_extras(const Value& reply) {
    // The order must be that of the kinds: singles, doubles, triples.
    kind_wins_ = {reply["tripple_singleWon"].number(), reply["tripple_doubleWon"].number(),
                  reply["tripple_trippleWon"].number()};
}

void ThreeDigitVisit::start_spin(const Win& win) {
    wheels_.start(win.result);
    inner_rotating_wheel_.show_and_play(1);
    tripleCenter_.hide();
    hide_win();
    play(sounds::all_wheel_sound);
    info_line.set_text("For Amusement Only");
}

void ThreeDigitVisit::show_result(const Win& win) {
    inner_rotating_wheel_.hide();
    inner_rotating_wheel_.set_state(1);
    play(sounds::cling_snd);
    // Puts the wheels on the drawn number itself, wherever the turning has left them.
    wheels_.rest_on(win.result);
    // The digits are set before the glow is shown, so the glow never appears with those of an
    // earlier draw.
    glow_digits_.show(win.result);
    winGlow_.show_and_play(1);
    tripleCenter_.set_state(win.multiplier);
    winTxt_.set_text(padded(win.result, 3));
    tripleCenter_.show();
    tripplewin_popup_.announce(win.amount);
    show_kind_wins();
    bonus_animations_.play_for(win.multiplier);
    boards_.mark_winners(win.result);
}

} // namespace zelvane
