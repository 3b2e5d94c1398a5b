/*
 * Builds the ten-spot board and answers its betting buttons. Coins, groups, doubling, clearing and
 * repeating all change the shared board, while show_spot draws a spot from the stake the board
 * holds for it.
 */
#include "games/ten_number/ten_number_visit.h"
#include "platform/sounds.h"

namespace zelvane {

void TenNumberVisit::lay_out_board() {
    board.add_spots(10, 5000);
    for (const int spot : board.all_spots()) {
        Clip& clip = place(numbered("fortune_bet", spot));
        // show_spot uses the spot number as an index into this array, so the spots have to be
        // added in order from 0.
        fortune_positions_array_.push_back({&clip, &place<TextField>(numbered("bet_txt", spot))});
        betting.add(clip, Pointer::press, [this, spot] { add_fortune_coin_fn(spot); });
    }
    betting.add(place("odd_btn"), Pointer::press, [this] { group_bet({1, 3, 5, 7, 9}); });
    betting.add(place("even_btn"), Pointer::press, [this] { group_bet({0, 2, 4, 6, 8}); });
    betting.add(place("fortune_double_bet"), Pointer::press, [this] { fortune_double_fn(); });
    betting.add(place("clear_btn"), Pointer::press, [this] { fortune_clear_fn(); });

    // This one answers from the entry on, even while betting is closed.
    Clip& previous = place("fortune_previous_btn");
    const Handler repeat = [this] { fortune_previous_bet_fn(); };
    previous.wire(Pointer::click, repeat);
    betting.add(previous, Pointer::click, repeat);
}

void TenNumberVisit::show_spot(int spot) {
    const double stake = board.stake(spot);
    fortune_positions_array_[spot].clip->set_state(stake > 0 ? 5 : 1);
    fortune_positions_array_[spot].stake->set_text(stake_text(stake));
}

void TenNumberVisit::reset_board() {
    TicketVisit::reset_board();
    total_text.clear();
}

void TenNumberVisit::add_fortune_coin_fn(int spot) {
    if (stake(spot)) {
        play(sounds::click_sound);
    }
}

// Spots are staked one by one and a refusal does not stop the rest, so a group may be laid in
// part. The click sounds even if no coin was taken, unlike in add_fortune_coin_fn.
void TenNumberVisit::group_bet(const Group& spots) {
    info_line.clear();
    win_text.clear();
    for (const int spot : spots) {
        stake(spot);
    }
    show_money();
    play(sounds::click_sound);
}

void TenNumberVisit::fortune_double_fn() {
    if (board.empty()) {
        return;
    }
    // Doubling takes the present total again: with 300 staked, a balance of 300 is enough and 299
    // asks for a top-up.
    if (session().game_balance < board.total()) {
        ask_for_top_up();
        return;
    }
    board.multiply(board.all_spots(), 2);
    play(sounds::click_sound);
    show_money();
}

void TenNumberVisit::fortune_clear_fn() {
    if (!board.empty()) {
        // The refund comes before the reset, while the board still holds the stakes to give back.
        board.refund_all();
        reset_board();
        play(sounds::click_sound);
    }
}

void TenNumberVisit::fortune_previous_bet_fn() {
    info_line.clear();
    if (repeat_or_ask_for_top_up()) {
        play(sounds::click_sound);
    }
}

} // namespace zelvane
