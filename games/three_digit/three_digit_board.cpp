/*
 * Handles betting on the three-digit board: coins on single spots and whole lines, removal, random
 * picks, repeat, double and clear. Presses are wired once by the two layout methods, and the
 * handlers change `board` and then call `show_stakes`, which redraws the money, the bar totals and
 * the buttons. Remove mode is the state in which no coin is selected, so the betting handlers ask
 * `removing()` before they use the coin. The mode ends by itself when the board is empty or a
 * random pick is made.
 */
#include "games/three_digit/three_digit_visit.h"
#include "platform/sounds.h"

namespace zelvane {
namespace {

/// The coin that is selected when remove mode ends by itself.
constexpr int coin_after_removing = 2;

void enable(Clip& button, bool enabled) {
    button.set_enabled(enabled);
    button.set_state(enabled ? 2 : 1);
}

} // namespace

void ThreeDigitVisit::open_betting() {
    TicketVisit::open_betting();
    boards_.show_page(0);
    triple_activate_buttons();
}

// The wins are zeroed before they are shown, so the bars return to zero here. The buttons are
// disabled one by one and not through `triple_activate_buttons`, which would enable the info
// button again.
void ThreeDigitVisit::close_betting() {
    TicketVisit::close_betting();
    kind_wins_ = {};
    show_kind_wins();
    bars_.park_all();
    coins.show_none();
    for (Clip* button : {&info().button(), &tripple_previous_btn_, &triple_double_btn_,
                         &triple_clear_btn_, &triple_remove_btn_, &buy_button()}) {
        enable(*button, false);
    }
}

void ThreeDigitVisit::lay_out_spots() {
    for (const int spot : board.all_spots()) {
        Clip& clip = boards_.spot(spot);
        betting.add(clip, Pointer::press, [this, spot] { add_tripple_coin_fn(spot); });
        betting.add(clip, Pointer::secondary_press, [this, spot] { trippleFun_betRemoving(spot); });
    }
    for (const NumberSheet* sheet : boards_.sheets()) {
        for (const NumberSheet::Line& line : sheet->lines()) {
            // The handler keeps a reference to the line, so the sheet's lines must stay in place
            // for as long as the button is wired.
            betting.add(*line.button, Pointer::press, [this, &line] { group_bet(line); });
            betting.add(*line.button, Pointer::secondary_press,
                        [this, &line] { group_removal(line); });
        }
    }
    for (int page = 0; page < DigitBoards::page_count; ++page) {
        // The tabs are wired directly instead of being added to `betting`, so they do not belong
        // to that set of handlers.
        boards_.tab(page).wire(Pointer::press, [this, page] { boards_.show_page(page); });
    }
}

void ThreeDigitVisit::lay_out_buttons() {
    for (const DigitBoards::RandomPick& random_pick : boards_.random_picks()) {
        betting.add(*random_pick.button, Pointer::press,
                    [this, &random_pick] { selectNumbersRandomly(random_pick); });
    }
    betting.add(tripple_previous_btn_, Pointer::click, [this] { tripple_previous_bet_fn(); });
    betting.add(triple_double_btn_, Pointer::press, [this] { tripple_double_bet_fn(); });
    betting.add(triple_clear_btn_, Pointer::press, [this] { triple_clear_all_fn(); });
    // Selecting no coin is all it takes to enter remove mode, as `removing()` looks at nothing
    // else.
    betting.add(triple_remove_btn_, Pointer::press, [this] { coins.select(CoinRack::none); });
    wipe_marks_on_press();
}

void ThreeDigitVisit::show_spot(int spot) {
    boards_.spot(spot).show_value(board.stake(spot));
}

// After the reset `show_stakes` finds an empty board, so it also disables the clear, buy and
// remove buttons and ends remove mode.
void ThreeDigitVisit::reset_board() {
    board.reset();
    for (const NumberSheet* sheet : boards_.sheets()) {
        sheet->unlight_lines();
    }
    show_stakes();
}

void ThreeDigitVisit::add_tripple_coin_fn(int spot) {
    // The mode is tested first because in remove mode the selection is `CoinRack::none` and not a
    // coin that could be weighed against the balance.
    if (removing()) {
        trippleFun_betRemoving(spot);
    } else if (coins.selected() <= session().game_balance) {
        play(sounds::coin_clickSnd);
        trippleBettingfN({spot});
    }
}

void ThreeDigitVisit::trippleFun_betRemoving(int spot) {
    play(sounds::click_sound);
    tripple_betRemoving_fn({spot});
}

// The balance is compared with one coin, not with a coin for each spot of the line. The board then
// accepts or refuses every spot by itself, so a line may end up staked in part.
void ThreeDigitVisit::group_bet(const NumberSheet::Line& line) {
    if (removing()) {
        group_removal(line);
    } else if (coins.selected() < session().game_balance) {
        line.button->set_state(2);
        play(sounds::coin_clickSnd);
        trippleBettingfN(line.spots);
    }
}

void ThreeDigitVisit::group_removal(const NumberSheet::Line& line) {
    line.button->set_state(1);
    play(sounds::clear_sound);
    tripple_betRemoving_fn(line.spots);
}

void ThreeDigitVisit::selectNumbersRandomly(const DigitBoards::RandomPick& random_pick) {
    const NumberSheet& sheet = boards_.sheet_of(random_pick);
    sheet.unlight_lines();
    // The sheet's earlier stakes are given back before the new ones are placed, so a second pick
    // replaces the first instead of adding to it.
    board.refund(sheet.spots());
    // `trippleBettingfN` places the selected coin, so in remove mode a real one has to be chosen
    // first.
    if (removing()) {
        coins.select(coin_after_removing);
    }
    trippleBettingfN(pick(sheet.spots(), random_pick.count));
    play(sounds::coin_clickSnd);
}

void ThreeDigitVisit::tripple_previous_bet_fn() {
    // When the ticket cannot be repeated, nothing is redrawn and no sound is played.
    if (repeat_ticket()) {
        play(sounds::click_sound);
        hide_win();
        show_stakes();
    }
}

void ThreeDigitVisit::tripple_double_bet_fn() {
    board.multiply(DigitBoards::doubling_order(), 2);
    play(sounds::click_sound);
    show_stakes();
}

void ThreeDigitVisit::triple_clear_all_fn() {
    play(sounds::click_sound);
    // The refund has to come while the board still holds the stakes, so it precedes the reset.
    board.refund_all();
    reset_board();
}

// In this game a coin that is refused goes without a word.
void ThreeDigitVisit::trippleBettingfN(const Group& spots) {
    for (const int spot : spots) {
        // An old win stays on show until a coin is really placed; a refused coin leaves it alone.
        if (board.place(spot, coins.selected()) == Board::Placing::placed) {
            hide_win();
        }
    }
    show_stakes();
}

// Takes one coin from each spot, not the whole stake. A spot with nothing to give back is passed
// over without a redraw.
void ThreeDigitVisit::tripple_betRemoving_fn(const Group& spots) {
    for (const int spot : spots) {
        if (board.take_back_last_coin(spot)) {
            play(sounds::clear_sound);
            show_stakes();
        }
    }
}

void ThreeDigitVisit::show_stakes() {
    show_money();
    display_balanceTxt();
    triple_activate_buttons();
}

// Writes the total staked on each kind into its bars; the balance is not touched here.
void ThreeDigitVisit::display_balanceTxt() const {
    for (const BarTexts& bar : bar_texts_) {
        bar.bet_txt->set_text(two_decimals(board.kind_total(bar.kind)));
    }
}

// Previous and double share one place: double takes it while the balance covers the board again.
void ThreeDigitVisit::triple_activate_buttons() {
    const bool staked = !board.empty();
    // Doubling costs the present total once more: a total of 30 needs a balance of at least 30.
    const bool can_double = staked && board.total() <= session().game_balance;
    // With nothing left to remove, the selection goes back to a coin. This comes before the
    // buttons are set, because the last lines ask `removing()` again.
    if (removing() && !staked) {
        coins.select(coin_after_removing);
    }
    enable(info().button(), true);
    enable(tripple_previous_btn_, board.can_repeat());
    tripple_previous_btn_.set_visible(!can_double);
    enable(triple_double_btn_, can_double);
    triple_double_btn_.set_visible(can_double);
    enable(triple_clear_btn_, staked);
    enable(buy_button(), staked);
    enable(triple_remove_btn_, staked);
    // Overrides the state that `enable` has just set: the button shows state 1 while the mode is
    // on, yet still takes presses.
    if (removing()) {
        triple_remove_btn_.set_state(1);
    }
}

} // namespace zelvane
