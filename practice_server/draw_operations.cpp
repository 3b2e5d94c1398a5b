/*
 * Answers a terminal's calls from the table's clock, balance and draws. `start` describes the draw
 * under way and the results before it, `elapsed_time` lets a countdown be set right, `win` reports
 * the draw just closed, and `init` names the draw open for stakes. The replies are built up in
 * layers, each helper returning the message with more keys in it.
 */
#include "practice_server/draw_operations.h"

#include <QJsonArray>

namespace practice {
namespace {

using namespace std::chrono_literals;

/// For how long after a draw a win call still means that draw. A terminal's countdown runs up to
/// a second late, and one that enters in the last second asks later still.
constexpr Duration late_win_call = 4s;

// A draw's run begins at the time of the draw before it: with draws at 12:00 and 12:02, the answer
// at 12:00:45 is 45.
int elapsed_seconds(const Table& table) {
    return whole_seconds(table.now() - table.time_of(table.running_draw() - 1));
}

/// Adds the strip that ends with the given draw, newest first.
QJsonObject with_strip(QJsonObject reply, const Table& table, int newest, QString StripList::*key) {
    // A game may show the same draws in several lists, each with its own form of entry. `key`
    // chooses the name that a list has in this kind of reply. With a newest draw of 120 and a
    // length of 10, the entries run from 120 down to 111.
    for (const StripList& list : table.game().strip) {
        QJsonArray entries;
        for (int age = 0; age < table.game().strip_length; ++age) {
            entries.append(list.entry(table.draw(newest - age)));
        }
        reply = with(std::move(reply), {{list.*key, entries}});
    }
    return reply;
}

} // namespace

QJsonObject start(Table& table, const Form& /*form*/) {
    const Game::StartKeys& keys = table.game().start_keys;
    const int running = table.running_draw();
    const QJsonObject reply = success({{"credit", table.balance()},
                                       {keys.last_result, table.draw(running - 1).result},
                                       {"game_time", whole_seconds(table.period())},
                                       {keys.elapsed, elapsed_seconds(table)},
                                       {"game_play", running},
                                       {"next_draw", time_text(table.time_of(running))}});
    return with_strip(reply, table, running - 1, &StripList::start_key);
}

QJsonObject elapsed_time(Table& table, const Form& /*form*/) {
    return {{"seconds", elapsed_seconds(table)}};
}

QJsonObject win(Table& table, const Form& /*form*/) {
    const Draw draw = table.draw(table.open_draw() - 1);
    // A draw timed for 12:00:00 is reported until just before 12:00:04. From then on the caller is
    // taken to mean the next draw, which has no result yet.
    if (table.now() >= draw.time + late_win_call) {
        return {{"status", "wait"}};
    }
    const Game::WinKeys& keys = table.game().win_keys;
    const QJsonObject reply =
        success({{"credit", table.balance()},
                 {"winNumber", draw.result},
                 {keys.draw_number, draw.number},
                 {keys.next_draw, time_text(table.time_of(draw.number + 1))}});
    return with_strip(with_winnings(reply, table, draw), table, draw.number, &StripList::win_key);
}

QJsonObject init(Table& table, const Form& /*form*/) {
    return success({{"credit", table.balance()}, {"play_id", table.open_draw()}});
}

// Each list of the board adds its winnings to its own key and to the total, so 20 in one list and
// 50 in another make a total of 70. A missing key counts as 0, so the keys appear even when
// nothing was won. The message must not hold winnings already, or they would be counted again.
QJsonObject with_winnings(QJsonObject message, Table& table, const Draw& draw) {
    const Game& game = table.game();
    const auto add = [&message](const QString& key, double points) {
        message = with(message, {{key, message.value(key).toDouble() + points}});
    };
    for (std::size_t list = 0; list < game.board.size(); ++list) {
        double won = 0;
        for (const Ticket& ticket : table.tickets_of(draw.number)) {
            won += table.win_of(ticket, list);
        }
        add(game.board[list].won_key, won);
        add(game.win_keys.amount, won);
    }
    return with(message, {{game.win_keys.multiplier, draw.multiplier}});
}

} // namespace practice
