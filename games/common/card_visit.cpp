/*
 * Runs a betting screen of cards. Construction places the cards, group buttons and other controls,
 * and wires their presses to the board. Card, group and random-pick stakes go through stake_card
 * one card at a time, while refunds go straight to the board and are followed by a refresh of the
 * money shown. The countdown hooks mark the last seconds, and closing the betting also hides the
 * win popup.
 */
#include "games/common/card_visit.h"

#include <algorithm>

#include "platform/sounds.h"

namespace zelvane {
namespace {

Group places_of(const QStringList& codes, const std::vector<CardRules::Card>& cards) {
    Group places;
    for (const QString& code : codes) {
        const auto card = std::ranges::find(cards, code, &CardRules::Card::code);
        // A code that no card has would give the length of the list, which is not a spot, so a
        // group may name only codes found in `cards`.
        places.push_back(static_cast<int>(card - cards.begin()));
    }
    return places;
}

} // namespace

CoinRules card_coins(const char* family, std::vector<int> values) {
    return {.family = family,
            .values = std::move(values),
            .selected_at_entry = 2,
            .chosen_by = Pointer::press,
            .sounds = {sounds::coin_snd, sounds::coin_clickSnd}};
}

CardVisit::CardVisit(const Context& context, TicketGame& game, const TicketRules& rules,
                     const CardRules& card_rules)
    : TicketVisit(context, game, rules),
      rules_(card_rules),
      win_popup_(place<WinPopup>(card_rules.win_popup)) {
    lay_out_cards();
    lay_out_groups();
    lay_out_buttons();
}

void CardVisit::close_betting() {
    TicketVisit::close_betting();
    win_popup_.hide();
}

void CardVisit::lay_out_cards() {
    // The spots must exist before the loop, which runs over them and takes a spot's number as the
    // card's index in the rules.
    board.add_spots(static_cast<int>(rules_.cards.size()), rules_.spot_maximum);
    for (const int card : board.all_spots()) {
        auto& spot = place<CardSpot>(rules_.cards[card].spot);
        cards_.push_back(&spot);
        Clip& target = rules_.tap_target ? spot.place(rules_.tap_target) : spot;
        betting.add(target, Pointer::press, [this, card] {
            play(sounds::coin_snd);
            stake_card(card);
        });
        betting.add(target, Pointer::secondary_press, [this, card] {
            // An empty card stays silent, as take_back tells whether there was a stake.
            if (board.take_back(card)) {
                play(sounds::clear_sound);
                show_money();
            }
        });
    }
}

void CardVisit::lay_out_groups() {
    for (const CardRules::CardGroup& group : rules_.groups) {
        Clip& button = place(group.button);
        const Group places = places_of(group.rows, rules_.cards);
        betting.add(button, Pointer::press, [this, places] {
            for (const int card : places) {
                stake_card(card);
            }
        });
        betting.add(button, Pointer::secondary_press, [this, places] {
            board.refund(places);
            show_money();
        });
    }
}

void CardVisit::lay_out_buttons() {
    for (const int count : rules_.random_picks) {
        betting.add(place(numbered(rules_.random_pick_family, count)), Pointer::press,
                    [this, count] { random_pick(count); });
    }
    // This handler and the next call virtual methods when pressed, so a derived class can replace
    // what clear and repeat do.
    betting.add(place(rules_.clear_button), Pointer::press, [this] { clear(); });
    betting.add(place(rules_.repeat_button), Pointer::click, [this] {
        play(sounds::click_sound);
        repeat();
    });
}

void CardVisit::stake_card(int card) {
    if (stake(card)) {
        play(rules_.stake_sound);
    }
}

void CardVisit::clear() {
    play(sounds::click_sound);
    board.refund_all();
    show_money();
}

void CardVisit::repeat() {
    repeat_or_ask_for_top_up();
}

void CardVisit::random_pick(int count) {
    // The refund comes first so that the money of the old stakes can pay for the new ones.
    board.refund_all();
    for (const int card : pick(board.all_spots(), count)) {
        stake_card(card);
    }
    show_money();
}

void CardVisit::show_countdown(int remaining) {
    countdown_text.set_text(padded(remaining, 2));
}

void CardVisit::mark_second(int remaining) {
    // At 10 the rules' colour still holds; 9 is the first red second, with the sound and the
    // notice.
    countdown_text.set_color(remaining < 10 ? 0xFF0000 : rules_.countdown_color);
    if (remaining < 10) {
        play(sounds::fortune_timer_snd);
        info_line.set_text("No more bets.");
    }
}

void CardVisit::start_spin(const Win& /*win*/) {
    next_draw_label().clear();
    win_text.clear();
    play(sounds::all_wheel_sound);
}

} // namespace zelvane
