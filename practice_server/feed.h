#pragma once

#include <optional>
#include <vector>

#include <QJsonObject>

#include "practice_server/table.h"

namespace practice {

class Server;

/// One terminal's connection to the live game's draw feed.
class Feed {
public:
    /// Terminals always count this long, whatever the draw length of the other games.
    static constexpr Duration countdown = std::chrono::seconds(90);
    /// A new countdown clears the board and hides the win, so it waits until both have been seen.
    static constexpr Duration pause = std::chrono::seconds(10);
    /// Boards are posted at 5 seconds.
    static constexpr Table::Rhythm rhythm{.period = countdown + pause,
                                          .result_lead = std::chrono::seconds(2)};

    explicit Feed(Server& server) : server_(server) {}

    /// Answers a hello, or gives nothing to a stranger. The first hello that the server gets sets
    /// the live game going, with no more than one draw length left to count.
    std::optional<QJsonObject> greet(const QJsonObject& hello);

    /// The messages that have fallen due since the hello or the last call.
    std::vector<QJsonObject> take_due();

private:
    Server& server_;
    std::optional<int> draw_number_; ///< The draw whose result this terminal is owed.
    bool counting_ = false;
};

} // namespace practice
