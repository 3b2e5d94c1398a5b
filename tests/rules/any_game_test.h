#pragma once

#include "tests/support/ticket_games.h"

namespace zelvane::test {

inline constexpr int login_screen = 1;
inline constexpr int lobby_screen = 2;

/// A test that is played once in each of several ticket games.
class AnyGameTest : public testing::WithParamInterface<GameCase>, public TicketGameTest {
protected:
    AnyGameTest() : TicketGameTest(GetParam()) {}

    bool playing(const GameCase& other) const { return game.screen == other.screen; }
    bool betting_open() const { return placed(game.spot).armed(); }
    QString balance() const { return text(game.balance_text); }
    double total() const { return text(game.total_text).toDouble(); }

    void stake_five() const {
        tap(numbered(game.coin_family, 5));
        tap(game.spot);
    }

    /// `uid`, `game_id` and `dev`, and the given variables.
    Variables agent_form(Variables more = {}) const {
        more.insert({{"uid", "7"}, {"game_id", game.game_id}, {"dev", "2"}});
        return more;
    }

    /// Begins a new visit with nothing unanswered, whichever screen the last one ended on.
    void enter_afresh(int seconds_left = 50) {
        if (screen() == game.screen) {
            press(game.close_button);
        }
        device.http.pending.clear();
        enter(seconds_left);
    }

    /// The path of an object in the info window.
    QString info(const QString& path) const { return game.info_window + ('.' + path); }

    /// Opens the info window, with its request for the history as the only one unanswered.
    void open_info() {
        device.http.pending.clear();
        press(game.info_button);
    }

    /// A history of the tickets 9001 and 9002, in the shape in which this game's server sends it.
    QJsonObject history_reply() const {
        const QJsonObject first{{"game_id", 9001},
                                {"game_play", 40},
                                {"play", "12.50"},
                                {"win", "90"},
                                {"claim", "No"},
                                {"result", ""},
                                {"draw_time", "2026-03-05 13:05:00"},
                                {"ticket_time", "2026-03-05 00:15:00"}};
        const QJsonObject second = with(first, {{"game_id", "9002"}});
        if (!playing(three_digit_game)) {
            return {{"status", true}, {"data", QJsonArray{first, second}}};
        }
        QJsonObject columns{{"status", true}};
        for (const QString& key : first.keys()) {
            columns.insert(key, QJsonArray{first[key], second[key]});
        }
        return columns;
    }

    /// Opens the info window and selects the ticket 9002.
    void select_ticket() {
        open_info();
        answer("gamesummary", history_reply());
        placed<DataGrid>(info("info_gamehistory.history_grid")).select(1);
    }
};

inline std::string game_name(const testing::TestParamInfo<GameCase>& game) {
    return game.param.name;
}

} // namespace zelvane::test
