#pragma once

#include "tests/support/terminal_test.h"

namespace zelvane::test {

/// What a test needs to know of a ticket game to play it.
struct GameCase {
    const char* name;
    int screen;
    const char* game_id;
    const char* lobby_button;
    int closing_second;
    int spin_frames;

    const char* elapsed_key;
    const char* last_result_key;
    const char* multiplier_key;
    const char* amount_key;
    /// A result that the game has.
    int result;
};

// In the order: name, screen, id, lobby button, closing second, frames, four keys, a result.
inline constexpr GameCase two_digit_game{
    "TwoDigit",     6,           "30", "Tavrin_DoubleChance", 11, 121, "time", "win_position",
    "double_bonus", "winAmount", 47};
inline constexpr GameCase sixteen_card_game{
    "SixteenCard",  7,           "87", "Tavrin_sixteenCard", 10, 237, "time", "win_position",
    "double_bonus", "winAmount", 26};
inline constexpr GameCase fifty_two_card_game{
    "FiftyTwoCard", 9,           "68", "Tavrin_fiftytwoCard", 10, 131, "time", "win_position",
    "double_bonus", "winAmount", 22};
inline constexpr GameCase three_digit_game{"ThreeDigit",
                                           8,
                                           "17",
                                           "Tavrin_TripleChance",
                                           11,
                                           237,
                                           "tripple_time",
                                           "tripple_win_position",
                                           "fortune_joker",
                                           "winAmount",
                                           305};
inline constexpr GameCase twelve_card_game{
    "TwelveCard",    5,           "62", "jokercard_icon", 10, 145, "time", "win_position",
    "fortune_joker", "winAmount", 22};
inline constexpr GameCase ten_number_game{
    "TenNumber", 4, "38", "Tavrin_Spinvale", 10, 267, "time", "win_position", "bonus", "won", 3};

/// Plays a ticket game whose draws last 90 seconds.
class TicketGameTest : public TerminalTest {
protected:
    explicit TicketGameTest(const GameCase& played) : game(played) {}

    /// A sound start reply: a balance of 1000, draw 41, and no earlier results.
    QJsonObject start_reply(int seconds_left) const;
    /// A sound win reply for draw 41, with a balance of 1000.
    QJsonObject win_reply(int result, double amount = 0, double multiplier = 1) const;

    /// Goes from the login screen or the lobby into the game.
    void enter(int seconds_left = 50, const QJsonObject& changes = {});

    /// Lets the countdown run until the win call is out, answers it, and lets the countdown end.
    void start_spin(const QJsonObject& reply);
    /// The same, and on to the spin's last frame. The restart call is left unanswered.
    void play_draw(const QJsonObject& reply);

    const GameCase game;
};

} // namespace zelvane::test
