#pragma once

#include "tests/support/game_cases.h"
#include "tests/support/terminal_test.h"

namespace zelvane::test {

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
