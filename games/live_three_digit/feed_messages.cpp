/*
 * Turns the draw feed's messages into plain numbers and results. A drawn number arrives as three
 * separate digits, hundreds first, while a history slot holds a whole number.
 */
#include "games/live_three_digit/feed_messages.h"

namespace zelvane {
namespace {

int read_number(const Value& message, const std::array<const char*, 3>& digit_keys) {
    int number = 0;
    for (const char* key : digit_keys) {
        // Digits 4, 0 and 7 build up as 4, 40, 407. A digit that cannot be read ends the whole
        // reading instead of counting as 0.
        number = 10 * number + needed(message[key].whole_up_to(9));
    }
    return number;
}

} // namespace

int read_last_result(const Value& message) {
    return read_number(message, {"last_trip_value", "last_doub_value", "last_sing_value"});
}

LiveResult read_result(const Value& message) {
    const Value amount = message["winamount"];
    return {.number = read_number(message, {"value_triple", "value_double", "value_single"}),
            .multiplier = message["triple_center_position"].number(),
            .amount = amount.missing() ? 0 : amount.number(),
            .kind_wins = {message["singleWin"].number(), message["doubleWin"].number(),
                          message["tripleWin"].number()}};
}

ResultHistory read_history(const Value& message) {
    ResultHistory history;
    for (int slot = 0; slot < history_length; ++slot) {
        history[slot] = message["historyapk"].at(slot).whole_up_to(999);
    }
    return history;
}

} // namespace zelvane
