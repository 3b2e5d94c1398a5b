#pragma once

#include <optional>
#include <vector>

#include <QJsonObject>

#include "practice_server/game.h"

namespace practice {

/// The points on every spot, list by list in the order of the game's board.
struct Stakes {
    std::vector<std::vector<int>> lists;
    double total = 0;
};

/// Reads the board's lists and `total_bet`. Gives nothing unless every list has its size, every
/// stake is a whole number of points, and they add up to the total and to the minimum ticket.
std::optional<Stakes> read_stakes(const Game& game, const QJsonObject& sent);

} // namespace practice
