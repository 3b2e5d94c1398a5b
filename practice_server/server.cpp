/*
 * Routes each request to an operation and keeps what the games have in common: the settings, the
 * token, the balance and one table per game. Requests for a game pass the token check, are matched
 * by name and kind of game, and reach their table through table(), which first brings every game
 * up to the clock. Time moves on only through such calls, so code that reads the balance or a
 * table must catch up first.
 */
#include "practice_server/server.h"

#include <algorithm>
#include <array>

#include <QJsonDocument>
#include <QUuid>

#include "practice_server/draw_operations.h"
#include "practice_server/feed.h"
#include "practice_server/info_operations.h"
#include "practice_server/ticket_operations.h"

namespace practice {
namespace {

using namespace std::chrono_literals;

constexpr auto terminal_version = "1.6";

/// Terminals make the win call at 5 seconds. One whose countdown runs early is told to wait, and
/// still has the result in time.
constexpr Duration result_lead = 5s;

struct GameOperation {
    enum class Serves { ticket_games, live_game, all_games };

    QStringView name;
    QJsonObject (*answer)(Table&, const Form&);
    Serves serves = Serves::ticket_games;
};

constexpr std::array<GameOperation, 12> game_operations{{
    {u"start", start},
    {u"time", elapsed_time},
    {u"win", win},
    {u"bet", bet},
    {u"reprint", reprint},
    {u"take", take},
    {u"claimall", claim_all},
    {u"cancelbet", cancel_bet},
    {u"drawtime", day_results},
    {u"report", sales_report},
    {u"gamesummary", ticket_history, GameOperation::Serves::all_games},
    {u"init", init, GameOperation::Serves::live_game},
}};

const GameOperation* find_operation(const QString& name, int game_id) {
    using enum GameOperation::Serves;
    // The live game and the ticket games have separate sets of operations. For the live game, init
    // is found and win is not, while gamesummary is found for both kinds.
    const auto kind = game_id == live_game_id ? live_game : ticket_games;
    const auto* found = std::ranges::find_if(game_operations, [&](const GameOperation& operation) {
        return operation.name == name &&
               (operation.serves == kind || operation.serves == all_games);
    });
    return found == game_operations.end() ? nullptr : found;
}

} // namespace

Server::Server(Settings settings, Clock clock, Chance chance)
    : settings_(std::move(settings)),
      clock_(std::move(clock)),
      chance_(std::move(chance)),
      token_(QUuid::createUuid().toString(QUuid::Id128)),
      balance_(settings_.balance) {
    const Instant now = to_instant(clock_());
    for (const Game& game : games()) {
        if (game.id == live_game_id) {
            // This table is neither advanced nor scheduled here, because the live game waits for
            // the first hello on the feed.
            tables_.try_emplace(game.id, game, Feed::rhythm, chance_, balance_);
            continue;
        }
        const Table::Rhythm rhythm{settings_.draw_length, result_lead};
        Table& added = tables_.try_emplace(game.id, game, rhythm, chance_, balance_).first->second;
        // Brings the table to the present before its first draw is scheduled, so that the draw is
        // counted from now.
        added.advance_to(now);
        added.schedule(rhythm.period);
    }
}

QJsonObject Server::answer(const QString& operation, const Form& form, const QString& token) {
    if (operation == "login") {
        // login reads balance_ directly and is const, so wins that have fallen due must be settled
        // before it runs.
        catch_up();
        return login(form);
    }
    // The reason for a refusal goes under a different key for the two opening calls.
    const QString reason_key = operation == "start" || operation == "init" ? "message" : "msg";
    if (token != token_) {
        return refusal("Expired", reason_key);
    }
    if (operation == "credit") {
        return success({{"credit", balance()}});
    }
    if (operation == "changepassword") {
        return change_password(form);
    }
    const int game_id = form["game_id"].toInt();
    const GameOperation* found = find_operation(operation, game_id);
    // An id that is missing or not a number becomes 0, which find_operation treats as a ticket
    // game. The check on tables_ therefore has to follow, or table() would throw for an id without
    // a table.
    if (!found || !tables_.contains(game_id)) {
        return refusal("Unknown operation or game", reason_key);
    }
    return found->answer(table(game_id), form);
}

QJsonObject Server::post_board(const Form& form) {
    const QJsonObject board = QJsonDocument::fromJson(form["test1"].toUtf8()).object();
    // The token travels inside the JSON here. Text that cannot be parsed gives an empty object,
    // which has no hello and is refused.
    if (board["hello"] != "values" || board["api_token"] != token_) {
        return refusal("Expired");
    }
    return bet_board(table(live_game_id), board);
}

double Server::balance() {
    catch_up();
    return balance_;
}

// All games at once, because a win in any of them moves the one balance.
void Server::catch_up() {
    const Instant now = to_instant(clock_());
    for (auto& [game_id, each] : tables_) {
        each.advance_to(now);
    }
}

Table& Server::table(int game_id) {
    // Every game is advanced, not just this one, because they share the balance.
    catch_up();
    return tables_.at(game_id);
}

QJsonObject Server::login(const Form& form) const {
    if (form["username"] != settings_.user || form["password"] != settings_.password) {
        return refusal("Wrong user name or password", "message");
    }
    return success(
        {{"version", terminal_version}, {"uid", 1}, {"credit", balance_}, {"api_token", token_}});
}

QJsonObject Server::change_password(const Form& form) {
    if (form["old_password"] != settings_.password) {
        return refusal("The current password is wrong");
    }
    if (form["new_password"].isEmpty()) {
        return refusal("The new password is empty");
    }
    // Held in memory only, so a new server starts again with the password in its settings.
    settings_.password = form["new_password"];
    return success();
}

} // namespace practice
