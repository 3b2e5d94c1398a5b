#pragma once

#include "games/common/card_numbers.h"
#include "games/common/deck_visit.h"

namespace zelvane::sixteen_card {

extern const Protocol protocol;
extern const TicketRules rules;
extern const CardRules card_rules;

/// The server names a card by its number in a full deck: hearts 1 to 13, then spades, diamonds and
/// clubs, each from the ace to the king. These tables run in the order of the bet vector.
inline constexpr std::array deck_numbers{1,  11, 12, 13, 14, 24, 25, 26,
                                         27, 37, 38, 39, 40, 50, 51, 52};
inline constexpr std::array<double, 16> ace_wheelArray{
    120.5, 53, 165.5, 278, 210.5, 143, 255.5, 8, 300.5, 233, 345.5, 98, 30.5, 323, 75.5, 188};
inline constexpr std::array<double, 16> ace_lastPosArray{
    168.75, 101.25, 213.75, 326.25, 258.75, 191.25, 303.75, 56.25,
    348.75, 281.25, 33.75,  146.25, 78.75,  11.25,  123.75, 236.25};

} // namespace zelvane::sixteen_card
