#pragma once

#include "games/common/ticket_visit.h"

namespace zelvane::ten_number {

extern const Protocol protocol;
extern const TicketRules rules;

/// By number. The rest angles place the wheel at entry only: a spin stays where its slowdown ends,
/// which is within a degree of them.
using NumberTable = std::array<double, 10>;
inline constexpr NumberTable fortune_wheelArray{27, 315, 243, 171, 99, 351, 279, 207, 135, 63};
inline constexpr NumberTable fortune_lastpositionArray{36, -35, -108, -179, 109,
                                                       1,  -72, -144, 145,  73};

} // namespace zelvane::ten_number
