#pragma once

#include "display/gauge.h"
#include "games/common/wheel_spin.h"
#include "games/sixteen_card/sixteen_card_rules.h"

namespace zelvane {

/// Screen 7, the sixteen-card wheel: the aces and the court cards.
class SixteenCardVisit : public DeckVisit {
public:
    SixteenCardVisit(const Context& context, TicketGame& game);

private:
    void aceDouble_Up();
    void repeat() override { repeat_ticket(); }

    void show_last_result(int result) override { aceWheel_.rest_on(result); }
    void draw_strip(const Value& strip) override;
    void show_countdown(int remaining) override;
    void read_win_extras(const Value& reply) override;
    void start_spin(const Win& win) override;
    bool turn_wheels() override { return spin_.advance(); }
    void show_result(const Win& win) override;

    struct StripBox {
        ResultCard* card;
        TextField* time;
    };

    std::vector<StripBox> strip_;
    /// The countdown ring. Its value is the angle of its first spoke, clockwise from the top; from
    /// there to the top it covers the share of the draw that is still to run.
    Gauge& ace_circle_ = place("aceTimer_needle").place_hidden<Gauge>("ace_circle");
    Wheel& aceWheel_ = place<Wheel>(
        "aceWheel", numbered_faces(sixteen_card::deck_numbers, sixteen_card::ace_lastPosArray));
    WheelSpin spin_{aceWheel_, {.cruise_frames = 96, .last_speed = 1}};
};

} // namespace zelvane
