/*
 * Keeps the live board in step with the draws. Stakes start out as staking, become posted when
 * post_stakes() hands them over, and count as played once settle() has run; they stay on view
 * until the board is emptied, which returns it to staking. That stage decides whether stakes are
 * refunded, how a balance from the server is taken, and whether total() still counts them. The
 * buttons follow from total() and the countdown, and are disarmed as a group before the right ones
 * are armed again.
 */
#include "games/live_three_digit/live_board.h"

#include <QJsonArray>

#include "platform/sounds.h"

namespace zelvane {
namespace {

constexpr DigitBoards::Names board_names{
    .windows = {"single_window", "double_window", "tripple_window"},
    .double_picks = "dbleRand_",
    .triple_picks = "tripleRand_",
};

constexpr PerKind<BetBars::Track> tracks{{
    {.at_entry{-438, 383}, .parked{-294.35, 382.7}, .shown{217.65, 382.7}},
    {.at_entry{-621.35, 382}, .parked{-621.35, 382.7}, .shown{550.65, 382.7}},
    {.at_entry{-552.65, 382}, .parked{-552.65, 382.7}, .shown{620.65, 382.7}},
}};

void arm(Clip& button, Pointer event, Handler handler) {
    button.wire(event, std::move(handler));
    button.set_state(2);
}

} // namespace

void LiveBoard::BarFigure::show_amount(double amount) {
    txt.set_text(plain_number(amount));
    set_state(amount > 0 ? 2 : 1);
}

// bars_ is built from boards_, so boards_ has to stay declared before it. The layouts come last
// because they wire and fill what the members have placed.
LiveBoard::LiveBoard(Visit& visit, const Countdown& countdown, Handler open_info)
    : visit_(visit),
      board_(visit.board),
      countdown_(countdown),
      open_info_(std::move(open_info)),
      boards_(visit, visit.board, board_names),
      bars_(visit, boards_, tracks, sounds::table_click) {
    lay_out_spots();
    lay_out_bars();
}

void LiveBoard::lay_out_bars() {
    for (const Kind kind : kinds) {
        const QString name = kind_names[kind];
        for (Clip* bar : bars_.bars_of(kind)) {
            bar_bets_[kind].push_back(&bar->place<BarFigure>(name + "Bet"));
        }
        // Only the screen's own bar, the first of its kind, has a win figure; the copies carry
        // just the bet.
        bar_wins_[kind] = &bars_.bars_of(kind).front()->place<BarFigure>(name + "Win");
    }
    clearValues_wins();
}

void LiveBoard::show_spot(int spot) const {
    boards_.spot(spot).show_value(board_.stake(spot));
}

void LiveBoard::open() {
    // The server has these stakes already; they must not be added to and sent again.
    if (stage_ != Stage::staking) {
        tripple90_clear_all_fn();
    }
    boards_.show_page(0);
    removing_ = false;
}

void LiveBoard::close() {
    visit_.coins.show_none();
    removeListenersOfBtns();
}

void LiveBoard::offer_buttons() {
    // Starting from a clean slate matters: whatever the conditions below do not arm again stays
    // disarmed, the previous bet included.
    removeListenersOfBtns();
    arm(triple90_info_btn_, Pointer::press, open_info_);
    if (in_time() && total() > 0) {
        arm(triple90_clear_btn_, Pointer::press, [this] { triple90_clear_all_fn(); });
        arm(triple90_double_btn_, Pointer::press, [this] { tripple90_double_bet_fn(); });
        // offer_previous() may have hidden this button to make room for the previous bet.
        triple90_double_btn_.show();
        offer_remove();
    }
}

void LiveBoard::offer_remove() {
    arm(triple90_remove_btn_, Pointer::press, [this] { triple90_removeCoinSelection(); });
}

void LiveBoard::offer_previous() {
    // total() is also 0 once the stakes have been played, so the previous bet can be offered while
    // the old stakes are still on view.
    if (total() == 0) {
        triple90_double_btn_.hide();
        arm(tripple90_previous_btn_, Pointer::click, [this] { tripple90_previous_bet_fn(); });
    }
}

void LiveBoard::offer_previous_if_affordable() {
    if (board_.can_repeat()) {
        offer_previous();
    }
}

void LiveBoard::removeListenersOfBtns() const {
    for (Clip* button : {&tripple90_previous_btn_, &triple90_clear_btn_, &triple90_remove_btn_,
                         &triple90_double_btn_, &triple90_info_btn_}) {
        button->unwire(Pointer::press);
        // The previous bet is wired to a click and the other buttons to a press, so both events
        // have to be taken off.
        button->unwire(Pointer::click);
        button->set_state(1);
    }
}

void LiveBoard::tripple90_clear_all_fn() {
    stage_ = Stage::staking;
    board_.reset();
    boards_.show_page(boards_.shown_page());
    visit_.show_money();
    for (const std::vector<BarFigure*>& figures : bar_bets_) {
        for (BarFigure* figure : figures) {
            figure->show_amount(0);
            // Every figure goes back to its unlit state, but only the first bar keeps a written 0;
            // the copies are left without text.
            if (figure != figures.front()) {
                figure->txt.clear();
            }
        }
    }
}

void LiveBoard::start_new_draw() {
    // Covers stakes still being placed and also posted ones whose draw was never settled. For a
    // draw that did take place, settle() must run before this, or its stakes would be given back.
    if (stage_ != Stage::played) {
        board_.refund_all();
    }
    tripple90_clear_all_fn();
    clearValues_wins();
}

void LiveBoard::adopt_balance(double credit) {
    // Stakes still being placed are unknown to the server, so the board has to take part in
    // adopting the figure. From posting on, the credit is taken as it stands.
    if (stage_ == Stage::staking) {
        board_.adopt_balance(credit);
    } else {
        visit_.session().game_balance = credit;
    }
    visit_.show_balance();
}

QJsonObject LiveBoard::post_stakes() {
    // A second countdown within one draw must not post the same stakes again.
    if (stage_ != Stage::staking) {
        tripple90_clear_all_fn();
    }
    const Stakes stakes = board_.stakes();
    board_.remember(stakes);
    QJsonObject posted{{"total_bet", board_.total()}};
    // An empty board posts only its total of 0 and stays in staking, so settle() will later report
    // 0 for it.
    if (board_.empty()) {
        return posted;
    }
    stage_ = Stage::posted;
    const auto add = [&](const QString& key, const Group& spots) {
        QJsonArray list;
        std::ranges::copy(stakes_on(stakes, spots), std::back_inserter(list));
        posted.insert(key, list);
    };
    add("single_betvalues", DigitBoards::spots_of(singles));
    add("double_betvalues", DigitBoards::spots_of(doubles));
    // The triple spots go out as one list for each page, the singles and the doubles as one list
    // each.
    for (int page = 0; page < DigitBoards::page_count; ++page) {
        add(numbered("tripple_betvalues_", page), DigitBoards::spots_of_page(page));
    }
    return posted;
}

// Where the next draw has begun during the spin, the board holds that draw's stakes, and they stay.
double LiveBoard::settle() {
    if (stage_ != Stage::posted) {
        return 0;
    }
    stage_ = Stage::played;
    // Asks the board and not total(), which gives 0 from the moment the stage is played.
    return board_.total();
}

void LiveBoard::show_wins(int result, const PerKind<double>& wins) {
    boards_.mark_winners(result);
    for (const Kind kind : kinds) {
        bar_wins_[kind]->show_amount(wins[kind]);
    }
}

void LiveBoard::clearValues_wins() const {
    for (BarFigure* figure : bar_wins_) {
        figure->show_amount(0);
    }
}

void LiveBoard::show_kind_total(Kind kind) const {
    for (BarFigure* figure : bar_bets_[kind]) {
        figure->show_amount(board_.kind_total(kind));
    }
}

void LiveBoard::show_staked_kinds() const {
    for (const Kind kind : kinds) {
        // A kind without stakes is skipped, so its bars keep the figure they already show.
        if (board_.kind_total(kind) > 0) {
            show_kind_total(kind);
        }
    }
}

} // namespace zelvane
