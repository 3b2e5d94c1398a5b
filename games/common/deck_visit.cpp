/*
 * Adds doubling, ticket services and the result display to a card screen. A result goes up in
 * reveal and comes down in steps: the result card at the closing second and at the start of a
 * spin, the blinking light when betting closes. Each of these overrides runs the base step first.
 */
#include "games/common/deck_visit.h"

#include "platform/sounds.h"

namespace zelvane {
namespace {

constexpr double highest_doubled_stake = 2500;

const ServiceRules services{
    .hours = ServiceRules::Hours::while_betting,
    .success_sound = sounds::ticket1,
    .reprint_extras = {{"details", "0"}},
};

} // namespace

DeckVisit::DeckVisit(const Context& context, TicketGame& game, const TicketRules& rules,
                     const CardRules& card_rules, const DeckNames& names)
    : CardVisit(context, game, rules, card_rules),
      result_card_(place<ResultCard>(names.result_card)),
      bonus_animations_(*this, names.bonus_animations, 2),
      services_(calls(), info(), services) {
    services_.offer_cancel_and_reprint();
    services_.offer_claim_box(names.claim_field, names.claim_button);
    info().offer_show_all();
}

void DeckVisit::close_betting() {
    CardVisit::close_betting();
    blink_light_.hide();
}

bool DeckVisit::double_up() {
    // The balance must exceed twice the total, although doubling takes at most the total once: 100
    // staked needs more than 200.
    if (board.empty() || session().game_balance <= 2 * board.total()) {
        return false;
    }
    // A stake of 2500 becomes 5000 if its spot's maximum allows, and one above 2500 keeps its
    // value.
    board.multiply(board.all_spots(), 2, highest_doubled_stake);
    show_money();
    return true;
}

void DeckVisit::show_spot(int spot) {
    const double stake = board.stake(spot);
    cards()[spot]->value_txt.set_text(stake_text(stake));
    cards()[spot]->set_state(stake > 0 ? 2 : 1);
}

void DeckVisit::closing_second() {
    CardVisit::closing_second();
    result_card_.hide();
}

void DeckVisit::start_spin(const Win& win) {
    CardVisit::start_spin(win);
    result_card_.hide();
}

void DeckVisit::reveal(const Win& win, int card_state) {
    play(sounds::cling_snd);
    blink_light_.show_and_play(1);
    result_card_.set_blank(false);
    result_card_.set_state(card_state);
    result_card_.bonus.set_state(win.multiplier);
    result_card_.show();
    win_popup().announce(win.amount);
    bonus_animations_.play_for(win.multiplier);
}

Rows card_rows(const Value& reply, const CardRules& rules) {
    return staked_rows(reply["bet_values"], [&rules](int place) {
        // A place past the last card keeps its row under an empty code, as staked_rows drops only
        // zero stakes.
        return place < std::ssize(rules.cards) ? rules.cards[place].code : QString();
    });
}

} // namespace zelvane
