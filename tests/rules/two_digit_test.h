/*
 * Common ground of the two-digit game's tests: it starts the ticket-game fixture with this game
 * and turns numbers into the names of its points and coins.
 */
#pragma once

#include "tests/support/ticket_games.h"

namespace zelvane::test {

class TwoDigitTest : public TicketGameTest {
protected:
    TwoDigitTest() : TicketGameTest(two_digit_game) {}

    static QString on_sheet(const QString& name) { return "dbl_double_window." + name; }
    static QString point(int number) { return on_sheet(numbered("point_", number)); }

    QString balance() const { return text("double_balance_txt"); }
    QString total() const { return text("double_total_bet_txt"); }
    QString info_line() const { return text("double_info_txt"); }

    void choose(int coin) const { tap(numbered("double_fun_coin_", coin)); }

    // Chooses the coin anew before each tap, so {1, 5} puts both coins on the spot and leaves 5
    // chosen.
    void stake(const QString& spot, std::initializer_list<int> coins) const {
        for (const int coin : coins) {
            choose(coin);
            tap(spot);
        }
    }
};

} // namespace zelvane::test
