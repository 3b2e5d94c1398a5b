#include "games/twelve_card/twelve_card_visit.h"

#include "platform/sounds.h"

namespace zelvane {
namespace {

using namespace twelve_card;

constexpr int strip_length = 10;

/// A coin image's state is the place of its coin in this list.
constexpr std::array coinIndex{1, 2, 5, 10, 50, 100, 500};

/// The place of a result on the board; none for a joker.
std::optional<int> joker2_pos_findingfN(int result) {
    const int place = index_of(joker2_historyRef, result);
    return place < card_count ? std::optional(place) : std::nullopt;
}

} // namespace

TwelveCardVisit::TwelveCardVisit(const Context& context, TicketGame& game)
    : CardVisit(context, game, rules, card_rules) {
    for (CardSpot* card : cards()) {
        coin_images_.push_back(&card->place_hidden("coins"));
    }
    for (int i = 0; i < strip_length; ++i) {
        strip_.push_back(&place<StripSlot>(numbered("joker_history", i)));
        strip_.back()->set_blank(true);
        strip_times_.push_back(&place<TextField>(numbered("joker_history_time", i)));
    }
}

void TwelveCardVisit::enter() {
    CardVisit::enter();
    info().ask_history();
}

// A card's own state is left alone: it holds the highlight of the last win.
void TwelveCardVisit::show_spot(int spot) {
    const double stake = board.stake(spot);
    cards()[spot]->value_txt.set_text(stake_text(stake));
    coin_images_[spot]->set_state(index_of(coinIndex, coins.selected()));
    coin_images_[spot]->set_visible(stake > 0);
}

void TwelveCardVisit::clear() {
    CardVisit::clear();
    for (CardSpot* card : cards()) {
        card->set_state(1);
    }
}

void TwelveCardVisit::show_last_result(int result) {
    const std::optional<int> card = joker2_pos_findingfN(result);
    joker2Wheels_.turn_to(card ? luckyCard_lstPos[*card] : joker_rest_angle);
}

void TwelveCardVisit::draw_strip(const Value& strip) {
    for (int i = 0; i < strip_length; ++i) {
        const Value entry = strip.at(i);
        strip_times_[i]->set_text(entry["draw_time"].text());
        if (entry.missing()) {
            return;
        }
        const std::optional<int> result = protocol.result(entry["win_no"]);
        strip_[i]->set_blank(!result);
        strip_[i]->set_state(result.value_or(1));
        strip_[i]->bns.set_state(result ? entry["bonus_history"].number_if_any().value_or(1) : 1);
    }
}

void TwelveCardVisit::start_spin(const Win& win) {
    CardVisit::start_spin(win);
    const std::optional<int> card = joker2_pos_findingfN(win.result);
    joker2Wheels_.turn_to(card ? luckyCard_startPos[*card] : joker_start_count);
    joker2Num_ = 20;
    joker_wheel_pointer_.hide();
    joker2Center_.set_state(1);
    inner_animation_.show_and_play(1);
    center_bns_.hide();
    center_bonus_.set_state(win.multiplier);
}

// The wheel slows for 94 frames and then stands for 50, while the centre shows the multiplier.
bool TwelveCardVisit::turn_wheels() {
    if (joker2Num_ > 6) {
        joker2Wheels_.turn_by(joker2Num_);
        joker2Num_ -= 0.15;
        return false;
    }
    inner_animation_.hide();
    inner_animation_.set_state(1);
    center_bns_.set_state(1);
    center_bns_.show();
    if (joker2Num_ <= 1) {
        return true;
    }
    joker2Num_ -= 0.1;
    stop_sounds();
    // Restarted on every frame, the pointer waits at its start until the phase is over.
    joker_wheel_pointer_.show_and_play(1);
    return false;
}

void TwelveCardVisit::show_result(const Win& win) {
    show_last_result(win.result);
    play(sounds::cling_snd);
    joker2Center_.set_state(win.result);
    center_bns_.play_from(2);
    if (win.amount > 0) {
        stop_sounds();
        play(sounds::you_winsound);
    }
    win_popup().announce(win.amount, 2);
    if (const std::optional<int> card = joker2_pos_findingfN(win.result)) {
        cards()[*card]->play_from(3);
    }
}

} // namespace zelvane
