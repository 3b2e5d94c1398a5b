#pragma once

#include "games/common/bonus_animations.h"
#include "games/common/card_visit.h"
#include "games/common/ticket_services.h"

namespace zelvane {

struct DeckNames {
    const char* result_card;
    const char* bonus_animations;
    const char* claim_field;
    const char* claim_button;
};

/// A card whose state names a result, with the multiplier as the state of its `bonus`.
struct ResultCard : Clip {
    Clip& bonus = place("bonus");
};

/// What the sixteen-card and the fifty-two-card game share beyond their boards: double up, every
/// ticket service, and the result card with its lights.
class DeckVisit : public CardVisit {
public:
    void close_betting() override;

protected:
    DeckVisit(const Context& context, TicketGame& game, const TicketRules& rules,
              const CardRules& card_rules, const DeckNames& names);

    /// Doubles the stakes, provided that the balance is above twice their total.
    bool double_up();

    void show_spot(int spot) override;
    void closing_second() override;
    void start_spin(const Win& win) override;
    /// Shows the win, and the result card in the given state.
    void reveal(const Win& win, int card_state);

    ResultCard& result_card() const { return result_card_; }
    Clip& blink_light() const { return blink_light_; }

private:
    ResultCard& result_card_;
    Clip& blink_light_ = place_hidden("blink_light");
    BonusAnimations bonus_animations_;
    TicketServices services_;
};

/// The bet-details rows of a bet vector.
Rows card_rows(const Value& reply, const CardRules& rules);

} // namespace zelvane
