/*
 * Runs the screen of the fifty-two-card wheel by filling in the steps that DeckVisit leaves to
 * each game. A spin sets a frame count, turn_wheels() uses it up one frame at a time, and
 * show_result() then puts both rings and the result card on the drawn card. The rings never slow
 * towards the result; they are simply set on it, through the same method that shows the last
 * result.
 */
#include "games/fifty_two_card/fifty_two_card_visit.h"

#include "platform/sounds.h"

namespace zelvane {
namespace {

using namespace fifty_two_card;

constexpr int strip_length = 20;

/// The rings do not slow down: they turn evenly, and one more frame sets them on the result.
constexpr int turning_frames = 130;
// In degrees a frame. The number ring turns forwards and the suit ring backwards, each by 130 * 10
// = 1300 degrees in a spin.
constexpr double ring_speed = 10;

constexpr DeckNames names{
    .result_card = "card52_bonus",
    .bonus_animations = "card52_bnsAnimation",
    .claim_field = "card52Claim_txt",
    .claim_button = "card52_Claim_btn",
};

} // namespace

FiftyTwoCardVisit::FiftyTwoCardVisit(const Context& context, TicketGame& game)
    : DeckVisit(context, game, rules, card_rules, names) {
    betting.add(place("LP_btn"), Pointer::press, [this] { randomLuckyPoint_fn(); });
    betting.add(place("card52_DoubleUp"), Pointer::press, [this] { card52Double_Up(); });
    // This game has no auto-claim: its switch stays off.
    place("card52_autoclaim_enable_btn").set_state(2);
    info().offer_second_reload();
    result_card().set_blank(true);
    // The slots are placed once and kept by pointer, so draw_strip() can count on exactly
    // strip_length of them.
    for (int i = 0; i < strip_length; ++i) {
        strip_.push_back(&place<StripSlot>(numbered("card52Hst", i)));
    }
}

void FiftyTwoCardVisit::randomLuckyPoint_fn() {
    stake_card(context().device.random.index(card_count));
}

void FiftyTwoCardVisit::card52Double_Up() {
    play(sounds::click_sound);
    double_up();
}

void FiftyTwoCardVisit::show_last_result(int result) {
    // Splits the result into rank and suit: 27 gives rank 1 and suit 2, the rings' faces for a two
    // and for diamonds, while the result card goes to state 28.
    crd52_numWheel_.rest_on(result % rank_count);
    crd52_symbWheel_.rest_on(result / rank_count);
    result_card().set_blank(false);
    result_card().set_state(result + 1);
}

void FiftyTwoCardVisit::draw_strip(const Value& strip) {
    for (int i = 0; i < strip_length; ++i) {
        StripSlot& slot = *strip_[i];
        const Value card = strip["history"].at(i);
        const std::optional<int> result = protocol.result(card);
        const double bonus = strip["history_bonus"].at(i).number_if_any().value_or(1);
        // A missing entry hides its slot, while an entry that is there but names no card leaves
        // the slot visible and blank. The state still needs a valid number then, hence the 0 in
        // its place.
        slot.set_visible(!card.missing());
        slot.set_blank(!result);
        slot.set_state(result.value_or(0) + 1);
        slot.tme.set_text(strip["times"].at(i).text());
        slot.bonus.set_text(result && bonus > 1 ? plain_number(bonus) + 'x' : QString());
    }
}

void FiftyTwoCardVisit::closing_second() {
    DeckVisit::closing_second();
    result_card().set_state(1);
}

void FiftyTwoCardVisit::start_spin(const Win& win) {
    DeckVisit::start_spin(win);
    frames_to_turn_ = turning_frames;
}

bool FiftyTwoCardVisit::turn_wheels() {
    // The check comes before the count, so 130 calls turn the rings and the call after them
    // reports the end without moving anything.
    if (frames_to_turn_ == 0) {
        return true;
    }
    --frames_to_turn_;
    crd52_numWheel_.turn_by(ring_speed);
    crd52_symbWheel_.turn_by(-ring_speed);
    return false;
}

void FiftyTwoCardVisit::show_result(const Win& win) {
    show_last_result(win.result);
    reveal(win, win.result + 1);
}

} // namespace zelvane
