/*
 * Gives the shared deck screen the parts that are particular to the sixteen-card wheel: doubling,
 * a strip of ten past results, a countdown ring and the spin. For a win, start_spin aims the
 * wheel, turn_wheels advances it and show_result sets it to rest on the card before revealing the
 * win.
 */
#include "games/sixteen_card/sixteen_card_visit.h"

#include <cmath>

#include "platform/sounds.h"

namespace zelvane {
namespace {

using namespace sixteen_card;

constexpr int strip_length = 10;

constexpr DeckNames names{
    .result_card = "aceCenter",
    .bonus_animations = "bonus_animation",
    .claim_field = "aceClaim_txt",
    .claim_button = "ace_Claim_btn",
};

} // namespace

SixteenCardVisit::SixteenCardVisit(const Context& context, TicketGame& game)
    : DeckVisit(context, game, rules, card_rules, names) {
    betting.add(place("ace_DoubleUp"), Pointer::press, [this] { aceDouble_Up(); });
    result_card().hide();
    for (int i = 0; i < strip_length; ++i) {
        strip_.push_back(
            {&place<ResultCard>(numbered("aceHst", i)), &place<TextField>(numbered("hst_t_", i))});
        strip_.back().card->set_blank(true);
    }
}

// Doubling costs the present total once more, so a total of 300 with a balance of 200 asks for a
// top-up. Other refusals pass silently.
void SixteenCardVisit::aceDouble_Up() {
    if (double_up()) {
        play(sounds::click_sound);
    } else if (session().game_balance < board.total()) {
        ask_for_top_up();
    }
}

// Drawing stops at the first box for which one of the three lists has no entry; the boxes from
// there on keep what they showed.
void SixteenCardVisit::draw_strip(const Value& strip) {
    for (int i = 0; i < strip_length; ++i) {
        const Value card = strip["history"].at(i);
        const Value bonus = strip["bonus_history"].at(i);
        const Value time = strip["time_history"].at(i);
        if (card.missing() || bonus.missing() || time.missing()) {
            return;
        }
        const std::optional<int> result = protocol.result(card);
        strip_[i].card->set_blank(!result);
        strip_[i].card->set_state(result.value_or(1));
        strip_[i].card->bonus.set_state(result ? bonus.number_if_any().value_or(1) : 1);
        strip_[i].time->set_text(time.text());
    }
}

void SixteenCardVisit::show_countdown(int remaining) {
    countdown_text.set_text(numbered("0", remaining % 3600 / 60) + ':' + padded(remaining % 60, 2));
    const double game_time = session().game_time;
    // With a game time of 120 and 30 seconds remaining this is 75 percent, which puts the first
    // spoke at 270 degrees and leaves a quarter of the ring. The game time must not be zero.
    const double ace_speed = (game_time - remaining) * 100 / game_time;
    ace_circle_.set_value(std::floor(ace_speed * 3.6));
    ace_circle_.show();
}

// The strip is drawn from the restart reply, but a win reply without these lists is not sound.
void SixteenCardVisit::read_win_extras(const Value& reply) {
    if (!reply["history"].list().empty()) {
        reply["double_bonus_history"].list();
    }
}

void SixteenCardVisit::start_spin(const Win& win) {
    DeckVisit::start_spin(win);
    blink_light().hide();
    result_card().set_state(1);
    // The spin is aimed by ace_wheelArray, whose angles differ from the resting ones in
    // ace_lastPosArray. Both follow the order of deck_numbers, so 24 at index 5 gives 143.
    spin_.start(ace_wheelArray[index_of(deck_numbers, win.result)]);
}

void SixteenCardVisit::show_result(const Win& win) {
    aceWheel_.rest_on(win.result);
    reveal(win, win.result);
}

} // namespace zelvane
