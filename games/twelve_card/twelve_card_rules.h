#pragma once

#include "games/common/card_numbers.h"
#include "games/common/card_visit.h"

namespace zelvane::twelve_card {

extern const Protocol protocol;
extern const TicketRules rules;
extern const CardRules card_rules;

/// The results by their suit-rank numbers: the twelve cards in the order of the board, then the red
/// and the black joker, which can be drawn but not staked.
inline constexpr std::array joker2_historyRef{11, 12, 13, 21, 22, 23, 31,
                                              32, 33, 41, 42, 43, 51, 52};
inline constexpr int card_count = 12;

inline constexpr std::array<double, card_count> luckyCard_startPos{306, 66,  186, 36,  156, -84,
                                                                   126, 246, 6,   216, -24, 96};
inline constexpr std::array<double, card_count> luckyCard_lstPos{90,  -150, -30, 180, -60, 60,
                                                                 -90, 30,   150, 0,   120, -120};

/// A joker rests on the line between two sectors, so as not to point at a card that did not win.
inline constexpr double joker_start_count = 231;
inline constexpr double joker_rest_angle = 15;

} // namespace zelvane::twelve_card
