#pragma once

#include "api/value.h"
#include "games/common/digit_boards.h"

// What the draw feed's messages hold. Each reader throws `Unreadable`, which drops the message,
// for a digit that is not 0 to 9 and for a number that is missing.
namespace zelvane {

inline constexpr int history_length = 10;

/// The last results, by their slots of the result strip.
using ResultHistory = std::array<std::optional<int>, history_length>;

/// The outcome of a live draw.
struct LiveResult {
    int number = 0;
    double multiplier = 1;
    double amount = 0;
    PerKind<double> kind_wins{};
};

/// Of "initial_start" and "start_timer".
int read_last_result(const Value& message);

/// Of "angle_no".
LiveResult read_result(const Value& message);

/// A slot that is missing, or names no result, is empty.
ResultHistory read_history(const Value& message);

} // namespace zelvane
