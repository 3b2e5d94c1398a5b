/*
 * Copies the lists of a JSON bet into integers and sums them on the way, so that the total the
 * sender claims is checked against one made here.
 */
#include "practice_server/stakes.h"

#include <QJsonArray>

namespace practice {
namespace {

constexpr int minimum_ticket = 2;

} // namespace

std::optional<Stakes> read_stakes(const Game& game, const QJsonObject& sent) {
    Stakes stakes;
    for (const StakeList& list : game.board) {
        const QJsonArray values = sent[list.key].toArray();
        if (values.size() != list.size) {
            return std::nullopt;
        }
        std::vector<int>& points = stakes.lists.emplace_back();
        for (const QJsonValue value : values) {
            // A fraction or a string becomes -1, so one test refuses it along with negative
            // stakes.
            points.push_back(value.toInt(-1));
            if (points.back() < 0) {
                return std::nullopt;
            }
            stakes.total += points.back();
        }
    }
    if (stakes.total < minimum_ticket || stakes.total != sent["total_bet"].toDouble()) {
        return std::nullopt;
    }
    return stakes;
}

} // namespace practice
