/*
 * Takes a live draw from its countdown ticks to the settled board. At live_closing_second the
 * stakes are posted and betting closes; at zero the wheels either turn to a result that is already
 * in or spin freely until angle_no brings one. Both ways lead through rotate_tripple90_wheel_fn to
 * end_draw, which settles the table and asks the server for the values of the next draw.
 */
#include "games/live_three_digit/live_visit.h"
#include "platform/sounds.h"

namespace zelvane {
namespace {

constexpr Sound drum90{"spinSound"};

constexpr std::chrono::seconds longest_rotation_wait{10};
constexpr double free_spin_speed = 10;
constexpr double big_win = 1000;

} // namespace

void LiveVisit::count_from(int seconds) {
    countdown_.start(seconds, [this] { display_triple_timer_fn(); });
}

void LiveVisit::display_triple_timer_fn() {
    const int remaining = countdown_.remaining();
    if (remaining > draw_length) {
        return;
    }
    countdown_text.set_text(padded(remaining, 2));
    if (remaining == live_closing_second) {
        play(sounds::no_more_bets);
        tripple90_bet_ok_fn();
    }
    // A visit that joins with 3 seconds left does not meet second 5, so closing tests a range
    // while the posting above tests one second. The posting comes first, before close_draw parks
    // or clears the table.
    if (remaining <= live_closing_second) {
        close_draw();
    }
    if (remaining == 0) {
        display_triple_timer_complete_fn();
    }
}

void LiveVisit::display_triple_timer_complete_fn() {
    if (tripple90_win_recieved_) {
        rotate_tripple90_wheel_fn();
    } else {
        start_rotation_wait();
    }
}

void LiveVisit::close_draw() {
    close_betting();
    table_.park();
    if (table_.total() == 0) {
        table_.tripple90_clear_all_fn();
    }
    noMorePlayTriple_.show_and_play(1);
    info_line.set_text("No More Play");
    countdown_text.set_color(0xFA2A05);
}

void LiveVisit::show_spin() {
    display_.show_spin();
    win_text.clear();
    table_.clearValues_wins();
    play(drum90);
}

void LiveVisit::start_rotation_wait() {
    show_spin();
    noMorePlayTriple_.set_state(21);
    // angle_no stops this timer when the result comes in time, and its running state is how
    // angle_no knows that the wheels are waiting.
    simple_rotation_timer_.once(longest_rotation_wait,
                                [this] { display_triple90_networkerror(network_error_text); });
    frames_.every_frame([this] { wheels_.turn_by(free_spin_speed); });
}

void LiveVisit::rotate_tripple90_wheel_fn() {
    show_spin();
    total_text.set_text(plain_number(table_.total()));
    wheels_.start(result_.number);
    frames_.every_frame([this] { tripple90_rotate_wheel_fn(); });
}

void LiveVisit::tripple90_rotate_wheel_fn() {
    if (wheels_.advance()) {
        end_draw();
    } else if (wheels_.stopped() > 0) {
        display_.calm_center();
    }
}

void LiveVisit::end_draw() {
    frames_.stop();
    // Without this reset the next countdown could end on the result just shown.
    tripple90_win_recieved_ = false;
    stop_sounds();
    play(sounds::cling_snd);
    play(sounds::triple_final_bell);
    if (result_.amount > 0) {
        play(result_.amount >= big_win ? sounds::coinwinsound : sounds::winsnd);
    }
    tripple90_history_fn();
    display_.show_result(result_);
    win_text.set_text(plain_number(result_.amount));

    // The amount played is kept because offer_previous needs it after the table is settled.
    const double played = table_.settle();
    // The next draw's countdown may be running already.
    if (countdown_.running() && countdown_.remaining() >= 11) {
        open_betting();
    }
    table_.offer_buttons();
    if (result_.amount > 0 || played > 0) {
        table_.offer_previous();
    }
    table_.show_wins(result_.number, result_.kind_wins);
    getvaluesfromserver();
}

void LiveVisit::tripple90_history_fn() const {
    display_.show_strip(history_);
    wheels_.rest_on(last_result_);
}

} // namespace zelvane
