/*
 * Runs the draw side of the ten-number screen: the strip of past results, the countdown, the spin
 * and the announcement of the win. The constructor places the strip's fields once, and later calls
 * only rewrite them. The last ten seconds take the info button's press away, and `show_result`
 * arms it again, so the two must stay paired. `start_spin` clears the table's texts and hides the
 * centre, which `show_result` fills and shows again.
 */
#include "games/ten_number/ten_number_visit.h"

#include "platform/sounds.h"

namespace zelvane {
namespace {

using namespace ten_number;

constexpr int strip_length = 10;
constexpr const char* no_more_bets_text = "No More Bets.";

} // namespace

TenNumberVisit::TenNumberVisit(const Context& context, TicketGame& game)
    : TicketVisit(context, game, rules) {
    lay_out_board();
    info().arm_button();
    for (int i = 0; i < strip_length; ++i) {
        strip_.push_back(
            {&place<TextField>(numbered("hst_", i)), &place<TextField>(numbered("hst_time_", i))});
        // Slots 0 to 8 get a box and slot 9 keeps a null one, which is why `draw_strip` tests the
        // pointer.
        if (i + 1 < strip_length) {
            Clip& box = place(numbered("history_box_", i));
            box.place("bns");
            box.set_blank(true);
            strip_.back().box = &box;
        }
    }
}

void TenNumberVisit::enter() {
    TicketVisit::enter();
    info().ask_history();
}

void TenNumberVisit::draw_strip(const Value& strip) {
    for (int i = 0; i < strip_length; ++i) {
        const StripSlot& slot = strip_[i];
        const Value entry = strip["history"].at(i);
        // A missing entry clears only the time; the slot's number and box stay as they are.
        if (entry.missing()) {
            slot.time->clear();
            continue;
        }
        const std::optional<int> result = protocol.result(entry);
        slot.number->set_text(result ? entry.text() : QString());
        slot.time->set_text(strip["fortune_history_time"].at(i).text());
        if (slot.box) {
            slot.box->set_blank(!result);
            // A result of 7 selects state 8. Without a result the box is already blanked, and the
            // fallback 0 gives it state 1.
            slot.box->set_state(result.value_or(0) + 1);
        }
    }
}

// 95 seconds read as "01 : 35".
void TenNumberVisit::show_countdown(int remaining) {
    countdown_text.set_text(numbered("0", remaining / 60) + " : " + padded(remaining % 60, 2));
}

// From 11 seconds up only the colour is set. From 10 down each call sounds the timer and closes
// the info page, and from 5 down the text turns red as well.
void TenNumberVisit::mark_second(int remaining) {
    if (remaining >= 11) {
        countdown_text.set_color(0xFFFF99);
        return;
    }
    if (remaining < 6) {
        countdown_text.set_color(0xCC0033);
    }
    play(sounds::fortune_timer_snd);
    info_line.set_text(no_more_bets_text);
    info().page().hide();
    info().button().unwire(Pointer::press);
}

void TenNumberVisit::closing_second() {
    win_text.clear();
    nivo_youWin_popup_.hide();
    info_line.set_text(no_more_bets_text);
    TicketVisit::closing_second();
}

void TenNumberVisit::start_spin(const Win& win) {
    // The result indexes the table directly, so it must lie within 0 to 9; a 7 aims the wheel at
    // 207.
    spin_.start(fortune_wheelArray[win.result]);
    singleTavrin_.show_and_play(1);
    singleCenter_.hide();
    single_crrt_.hide();
    play(sounds::all_wheel_sound);
    win_text.clear();
    info_line.clear();
    next_draw_label().clear();
}

void TenNumberVisit::show_result(const Win& win) {
    play(sounds::cling_snd);
    singleTavrin_.hide();
    singleCenter_.set_state(win.multiplier);
    winTxt_.set_text(QString::number(win.result));
    singleCenter_.show();
    if (win.amount > 0) {
        play(sounds::you_winsound);
    }
    nivo_youWin_popup_.announce(win.amount);
    info().arm_button();
}

} // namespace zelvane
