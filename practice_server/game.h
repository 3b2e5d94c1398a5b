#pragma once

#include <functional>
#include <span>
#include <vector>

#include <QJsonValue>
#include <QList>
#include <QString>

#include "practice_server/instant.h"

namespace practice {

struct Draw {
    int number = 0;
    int result = 0;
    int multiplier = 1;
    Instant time;
};

/// A part of a board, whose stakes travel as one list.
struct StakeList {
    QString key;         ///< Names the list in a purchase.
    QString details_key; ///< Names it in the details of a ticket.
    QString won_key;     ///< Names what it won. Lists with the same key add up.
    int size = 0;
    int odds = 0;
    /// The spot that a result pays. It lies outside the list when the result pays none.
    std::function<int(int result)> winning_spot;
};

/// One list of a result strip, with an entry for each draw.
struct StripList {
    QString start_key;
    QString win_key;
    std::function<QJsonValue(const Draw&)> entry;
};

/// Everything in which one game differs from the next. A value whose key is empty is not sent.
struct Game {
    enum class Notation { json_array, commas };
    enum class History { rows, parallel_lists, live_totals };

    struct StartKeys {
        QString last_result = "win_position";
        QString elapsed = "time";
    };
    struct WinKeys {
        QString amount = "winAmount";
        QString multiplier = "double_bonus";
        QString draw_number = "game_play";
        QString next_draw = "next_draw";
    };
    struct TakeKeys {
        QString balance = "credit";
        QString draw_number;
    };
    struct RowKeys {
        QString multiplier = "double_bonus";
        QString claim = "claim";
    };

    int id = 0;
    QList<int> results;
    std::vector<StakeList> board;
    Notation notation = Notation::json_array;
    int strip_length = 10;
    std::vector<StripList> strip;
    bool has_claims = false; ///< Without claims, a win is paid at once.
    bool has_cancel = false;
    QString day_format = "yyyy/MM/dd";
    History history = History::rows;
    StartKeys start_keys;
    WinKeys win_keys;
    TakeKeys take_keys;
    RowKeys row_keys;
};

inline constexpr int live_game_id = 42;

std::span<const Game> games();

} // namespace practice
