#pragma once

#include "games/common/ticket_services.h"
#include "games/common/ticket_visit.h"

namespace zelvane::two_digit {

extern const Protocol protocol;
extern const TicketRules rules;
extern const ServiceRules services;

/// Where each kind of spot begins on the board. Andar is won by the units digit of the result,
/// bahar by the tens digit.
inline constexpr int andar = 0;
inline constexpr int bahar = 10;
inline constexpr int doubles = 20;

/// By digit. Wheel 1 shows the tens and turns clockwise, wheel 2 the units and turns the other way.
using DigitTable = std::array<double, 10>;
inline constexpr DigitTable double_wheel_pos{27, 99, 171, 243, 315, 63, 351, 279, 207, 135};
inline constexpr DigitTable double_wheel_pos1{45, 117, 189, 261, 333, 81, 9, 297, 225, 153};
inline constexpr DigitTable double_last_posArr1{1116, 1188, 1260, 1332, 1404,
                                                1152, 1440, 1368, 1296, 1224};
inline constexpr DigitTable double_last_posArr2{-1044, -972,  -900, -828, -756,
                                                -1008, -1080, -792, -864, -936};

} // namespace zelvane::two_digit
