#pragma once

#include "display/wheel.h"
#include "games/fifty_two_card/fifty_two_card_rules.h"

namespace zelvane {

/// Screen 9, the fifty-two-card wheel: the full deck, on a number ring and a suit ring.
class FiftyTwoCardVisit : public DeckVisit {
public:
    FiftyTwoCardVisit(const Context& context, TicketGame& game);

private:
    void randomLuckyPoint_fn();
    void card52Double_Up();

    void show_last_result(int result) override;
    void draw_strip(const Value& strip) override;
    void closing_second() override;
    void start_spin(const Win& win) override;
    bool turn_wheels() override;
    void show_result(const Win& win) override;

    /// Its state is its card's index plus 1.
    struct StripSlot : Clip {
        TextField& tme = place<TextField>("tme");
        TextField& bonus = place<TextField>("bonus");
    };

    std::vector<StripSlot*> strip_;
    Wheel& crd52_numWheel_ =
        place<Wheel>("crd52_numWheel", Wheel::indexed(fifty_two_card::card52_lstPosNum_Array));
    Wheel& crd52_symbWheel_ = place<Wheel>("crd52_symbWheel", fifty_two_card::suit_faces());
    int frames_to_turn_ = 0;
};

} // namespace zelvane
