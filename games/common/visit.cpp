/*
 * Builds the table that every game shares and keeps its money texts, betting controls and lamp in
 * step. The board reports changed spots to `show_spot` and the coin rack reports a choice to
 * `coin_chosen`, both of which a game can override.
 */
#include "games/common/visit.h"

#include "display/number_text.h"

namespace zelvane {

// `context` and the coin sounds are kept by reference and must outlive the visit. `coins` takes
// `betting`, which is therefore declared before it.
Visit::Visit(ScreenNumber number, const Context& context, const TableRules& rules)
    : Screen(number, context.device.clock),
      balance_text(place<TextField>(rules.balance_text)),
      total_text(place<TextField>(rules.total_text)),
      win_text(place<TextField>(rules.win_text)),
      info_line(place<TextField>(rules.info_line)),
      countdown_text(place<TextField>(rules.countdown_text)),
      board(context.session.game_balance, [this](int spot) { show_spot(spot); }),
      coins(*this, rules.coins, betting, [this] { coin_chosen(); }),
      context_(context),
      coin_sounds_(rules.coins.sounds) {
    for (const char* name : rules.close_controls) {
        // Wired outside `betting`, so that the player can leave while betting is closed.
        place(name).wire(Pointer::press, [this] { exit_game(); });
    }
}

void Visit::post(const QString& operation, const Form& form, Outcomes outcomes) const {
    context_.client.post(operation, form, guard(), std::move(outcomes));
}

void Visit::open_betting() {
    betting.arm();
    coins.show_selected();
    // State 2 of the lamp stands for open betting and state 1 for closed.
    betting_lamp_.set_state(2);
}

void Visit::close_betting() {
    betting.disarm();
    betting_lamp_.set_state(1);
}

void Visit::show_balance() const {
    balance_text.set_text(two_decimals(session().game_balance));
}

void Visit::show_money() const {
    show_balance();
    total_text.set_text(plain_number(board.total()));
}

Group Visit::pick(Group pool, int count) const {
    return pick_at_random(std::move(pool), count, context_.device.random);
}

void Visit::coin_chosen() {
    for (const Sound sound : coin_sounds_) {
        play(sound);
    }
}

} // namespace zelvane
