#pragma once

#include "games/twelve_card/twelve_card_rules.h"

namespace zelvane {

/// Screen 5, the twelve-card wheel: the court cards, and two jokers among the results.
class TwelveCardVisit : public CardVisit {
public:
    TwelveCardVisit(const Context& context, TicketGame& game);

    void enter() override;

private:
    void show_spot(int spot) override;
    void clear() override;

    void show_last_result(int result) override;
    void draw_strip(const Value& strip) override;
    void read_win_extras(const Value& reply) override { calls().game().update_strip(reply); }
    void start_spin(const Win& win) override;
    bool turn_wheels() override;
    void show_result(const Win& win) override;

    /// Its state is its result's suit-rank number, and that of `bns` the multiplier.
    struct StripSlot : Clip {
        Clip& bns = place("bns");
    };

    std::vector<Clip*> coin_images_;
    std::vector<StripSlot*> strip_;
    std::vector<TextField*> strip_times_;

    Wheel& joker2Wheels_ =
        place<Wheel>("joker2Wheels",
                     numbered_faces(twelve_card::joker2_historyRef, twelve_card::luckyCard_lstPos));
    Clip& joker2Center_ = place("joker2Center");
    Clip& inner_animation_ = place_hidden("inner_animation");
    Clip& joker_wheel_pointer_ = place_hidden("joker_wheel_pointer");
    Clip& center_bns_ = place_hidden("center_bns");
    Clip& center_bonus_ = center_bns_.place("bonus");
    /// The wheel's speed in degrees a frame, which goes on falling to time the pointer phase.
    double joker2Num_ = 0;
};

} // namespace zelvane
