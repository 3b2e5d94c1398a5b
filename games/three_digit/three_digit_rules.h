/*
 * Declares the three-digit game's rule tables and holds the constants that its boards and bars are
 * built from.
 */
#pragma once

#include "games/common/bet_bars.h"
#include "games/common/ticket_services.h"
#include "games/common/ticket_visit.h"

namespace zelvane::three_digit {

extern const Protocol protocol;
extern const TicketRules rules;
extern const ServiceRules services;

inline constexpr DigitBoards::Names board_names{
    .windows = {"single_window2", "double_window2", "tripple_window2"},
    .double_picks = "dblRand_",
    .triple_picks = "tripRand_",
};

// Within each track only the first coordinate changes between parked and shown, so the bars slide
// along one axis; entry and parked positions are equal.
inline constexpr PerKind<BetBars::Track> tracks{{
    {.at_entry{-443, 382.7}, .parked{-443, 382.7}, .shown{222, 382.7}},
    {.at_entry{-706, 382.7}, .parked{-706, 382.7}, .shown{550, 382.7}},
    {.at_entry{-810, 382.7}, .parked{-810, 382.7}, .shown{620.65, 382.7}},
}};

} // namespace zelvane::three_digit
