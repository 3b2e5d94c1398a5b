/*
 * Takes the player's stakes on the live board. Presses on spots, number rows and random picks come
 * together in tripple90_BettingfN(), which places a coin on each spot or takes one back, depending
 * on removing_. Clearing, repeating and doubling work on the board as a whole. After a change to
 * the board, the money, the bar totals and the buttons have to be brought into line with it, and
 * each method does so for what it touched.
 */
#include <algorithm>

#include "games/live_three_digit/live_board.h"
#include "platform/sounds.h"

namespace zelvane {
namespace {

constexpr int smallest_coin = 2;
constexpr int staked_page_state = 3;

} // namespace

void LiveBoard::lay_out_spots() {
    Controls& betting = visit_.betting;
    for (const int spot : board_.all_spots()) {
        betting.add(boards_.spot(spot), Pointer::press,
                    [this, spot] { add_tripple90_coin_fn(spot); });
    }
    // These handlers, like those of the random picks below, keep references to the entries they
    // are wired for, so the entries must stay in place as long as the buttons are wired.
    for (const NumberSheet* sheet : boards_.sheets()) {
        for (const NumberSheet::Line& line : sheet->lines()) {
            betting.add(*line.button, Pointer::press, [this, &line] { group_bet(line.spots); });
        }
    }
    for (const DigitBoards::RandomPick& random_pick : boards_.random_picks()) {
        betting.add(*random_pick.button, Pointer::press,
                    [this, &random_pick] { selectNumbersRandomly90(random_pick); });
    }
    for (int page = 0; page < DigitBoards::page_count; ++page) {
        boards_.tab(page).wire(Pointer::press, [this, page] { tripple90_select_fn(page); });
    }
}

// Choosing a coin is a way out of remove mode. The remove button is armed again here because
// entering that mode disarmed it.
void LiveBoard::coin_chosen() {
    removing_ = false;
    if (!board_.empty()) {
        offer_remove();
    }
}

void LiveBoard::tripple90_select_fn(int page) {
    visit_.play(sounds::clearbtSnd);
    boards_.show_page(page);
    // Has to follow the page change, since it leaves out whichever page is now shown.
    mark_staked_pages();
}

void LiveBoard::mark_staked_pages() const {
    const auto staked = [this](int spot) { return board_.stake(spot) > 0; };
    for (int page = 0; page < DigitBoards::page_count; ++page) {
        if (page != boards_.shown_page() &&
            std::ranges::any_of(DigitBoards::spots_of_page(page), staked)) {
            boards_.tab(page).set_state(staked_page_state);
        }
    }
}

void LiveBoard::add_tripple90_coin_fn(int spot) {
    // The balance decides only about the sound. The press goes on regardless, because it may be
    // taking a coin back, and because place_coin() is what asks for a top-up.
    if (visit_.coins.selected() <= visit_.session().game_balance) {
        visit_.play(sounds::coin_snd);
    }
    tripple90_BettingfN({spot});
}

void LiveBoard::group_bet(const Group& spots) {
    if (visit_.coins.selected() < visit_.session().game_balance) {
        visit_.play(sounds::coin_snd);
        tripple90_BettingfN(spots);
    }
}

// The mode is read once: taking back the last coin ends remove mode, and that must not turn the
// rest of a row's removal into new stakes.
void LiveBoard::tripple90_BettingfN(const Group& spots) {
    const auto act = removing_ ? &LiveBoard::removeBettingfN : &LiveBoard::place_coin;
    for (const int spot : spots) {
        (this->*act)(spot);
    }
}

void LiveBoard::place_coin(int spot) {
    const int coin = visit_.coins.selected();
    if (board_.place(spot, coin) == Board::Placing::placed) {
        visit_.show_money();
        visit_.win_text.clear();
        clearValues_wins();
        show_kind_total(DigitBoards::kind_of(spot));
        offer_buttons();
    }
    // Checked after the attempt, whether the coin was placed or refused, so the request can come
    // right after a successful stake that leaves less than another such coin.
    if (visit_.session().game_balance < coin) {
        visit_.ask_for_top_up();
    }
}

void LiveBoard::removeBettingfN(int spot) {
    if (!board_.take_back_last_coin(spot)) {
        show_spot(spot);
        return;
    }
    visit_.play(sounds::clear_sound);
    visit_.show_money();
    visit_.win_text.clear();
    show_kind_total(DigitBoards::kind_of(spot));
    // With nothing left to take back, remove mode ends and the smallest coin is selected, so the
    // next press places a stake again.
    if (board_.empty()) {
        removing_ = false;
        visit_.coins.select(smallest_coin);
    }
    offer_buttons();
}

void LiveBoard::triple90_removeCoinSelection() {
    removing_ = true;
    visit_.coins.show_none();
    offer_buttons();
    // Has to come after offer_buttons(), which arms this button whenever there are stakes and time
    // is left.
    triple90_remove_btn_.unwire(Pointer::press);
    triple90_remove_btn_.set_state(1);
}

void LiveBoard::triple90_clear_all_fn() {
    leave_remove_mode();
    visit_.play(sounds::click_sound);
    // The refund must come first: tripple90_clear_all_fn(), despite its similar name, empties the
    // board without giving anything back.
    board_.refund_all();
    tripple90_clear_all_fn();
    offer_buttons();
}

void LiveBoard::selectNumbersRandomly90(const DigitBoards::RandomPick& random_pick) {
    const Group spots = boards_.sheet_of(random_pick).spots();
    // A random pick replaces what was on its own sheet and leaves the other sheets alone. The old
    // stakes are given back before the new ones are placed, so their money is there to be staked
    // again.
    board_.refund(spots);
    show_kind_total(random_pick.kind);
    visit_.show_money();
    // Must precede the betting call below, which in remove mode would take coins back from the
    // picked spots instead of placing them.
    leave_remove_mode();
    offer_remove();
    tripple90_BettingfN(visit_.pick(spots, random_pick.count));
    visit_.play(sounds::coin_snd);
}

// The button is armed as soon as a draw ends. It waits for the next countdown, not for the opening
// of betting.
void LiveBoard::tripple90_previous_bet_fn() {
    if (!board_.can_afford_previous()) {
        visit_.ask_for_top_up();
    }
    // The clock is checked at the press because offer_previous() arms the button without looking
    // at it.
    if (!in_time() || !board_.can_repeat()) {
        return;
    }
    leave_remove_mode();
    visit_.play(sounds::click_sound);
    board_.repeat();
    visit_.show_money();
    visit_.win_text.clear();
    clearValues_wins();
    show_staked_kinds();
    mark_staked_pages();
    offer_buttons();
}

void LiveBoard::tripple90_double_bet_fn() {
    leave_remove_mode();
    // Doubling adds as much again as the board holds: with 40 staked it takes a balance of 40.
    if (visit_.session().game_balance < board_.total()) {
        visit_.ask_for_top_up();
    }
    board_.multiply(DigitBoards::doubling_order(), 2);
    visit_.play(sounds::click_sound);
    visit_.show_money();
    show_staked_kinds();
    offer_buttons();
}

// Undoes both parts of triple90_removeCoinSelection(): the mode itself and the coin display that
// it blanked.
void LiveBoard::leave_remove_mode() {
    removing_ = false;
    visit_.coins.show_selected();
}

} // namespace zelvane
