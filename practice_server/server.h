#pragma once

#include <functional>
#include <map>
#include <span>

#include "practice_server/table.h"
#include "practice_server/wire.h"

namespace practice {

struct Settings {
    QString user = "agent";
    QString password = "practice";
    double balance = 10000;
    std::chrono::seconds draw_length{90};
};

/// A game server for one agent, in memory. It has no timers: whatever has fallen due by the clock
/// is drawn and settled when it is next asked anything.
class Server {
public:
    using Clock = std::function<QDateTime()>;

    /// The first draw of every game but the live one begins now.
    Server(Settings settings, Clock clock, Chance chance);
    Q_DISABLE_COPY_MOVE(Server)

    /// Answers `/api/<operation>?api_token=<token>`.
    QJsonObject answer(const QString& operation, const Form& form, const QString& token);
    /// Answers the live game's board post.
    QJsonObject post_board(const Form& form);

    double balance();
    /// Every ticket sold in a game, oldest first. A posted board counts as one.
    std::span<const Ticket> tickets(int game_id) { return table(game_id).tickets(); }

private:
    friend class Feed;

    void catch_up();
    Table& table(int game_id);
    QJsonObject login(const Form& form) const;
    QJsonObject change_password(const Form& form);

    Settings settings_;
    Clock clock_;
    Chance chance_;
    QString token_;
    double balance_;
    std::map<int, Table> tables_;
};

} // namespace practice
