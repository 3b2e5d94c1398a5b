#pragma once

#include <QPointer>

#include "tests/bad_day/witness.h"
#include "tests/support/ticket_games.h"

namespace zelvane::bad_day {

/// Where a game has the things that are pressed on purpose, and read.
struct Layout {
    /// Null for the live game.
    const test::GameCase* ticket_game;
    const char* balance;
    const char* total;
    const char* buy;
    QStringList close;
};

/// The layouts of screens 3 to 9.
extern const std::array<Layout, 7> layouts;

/// The terminal as someone in front of it sees it.
class View {
public:
    explicit View(const std::optional<GameTerminal>& terminal) : terminal_(terminal) {}

    Screen& screen() const { return *terminal_->screen(); }
    bool shows(ScreenNumber number) const;
    /// Null outside the games.
    const Layout* game() const;
    /// Null outside the six ticket games.
    const test::GameCase* ticket_game() const { return game() ? game()->ticket_game : nullptr; }

    /// Counts up with each change of screen.
    int showing() const;
    /// Whether the screen on show is the one that the exchange's outcome is for.
    bool awaits(const Exchange& exchange) const;

    /// None on the login screen.
    std::optional<QString> balance_text() const;
    double board_total() const;

private:
    const std::optional<GameTerminal>& terminal_;
    mutable QPointer<Screen> last_seen_;
    mutable int showing_ = 0;
};

} // namespace zelvane::bad_day
