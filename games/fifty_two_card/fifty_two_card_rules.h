#pragma once

#include "display/wheel.h"
#include "games/common/deck_visit.h"

namespace zelvane::fifty_two_card {

extern const Protocol protocol;
extern const TicketRules rules;
extern const CardRules card_rules;

/// A card's index is its suit times 13 plus its rank.
inline constexpr int rank_count = 13;
inline constexpr int card_count = 52;

/// The rest angles of the number ring from ace to king, and of the suit ring for hearts, spades,
/// diamonds and clubs.
inline constexpr std::array<double, rank_count> card52_lstPosNum_Array{
    27, 82, 249, 166, 0, 276, 138, 221, 55, 332, 194, 304, 110};
inline constexpr std::array<double, 4> card52_lstPosSym_Array{0, 27, 55, 82};

/// The suit ring's faces. The ring only ever rests on the first four, which take up less than a
/// third of it, so the suits come round twice more to fill it.
std::vector<Wheel::Face> suit_faces();

} // namespace zelvane::fifty_two_card
