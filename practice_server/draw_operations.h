#pragma once

#include "practice_server/table.h"
#include "practice_server/wire.h"

/// The operations that carry a game from one draw to the next.
namespace practice {

QJsonObject start(Table& table, const Form& form);
QJsonObject elapsed_time(Table& table, const Form& form);
QJsonObject win(Table& table, const Form& form);
QJsonObject init(Table& table, const Form& form);

/// Adds a closed draw's multiplier and what the agent won in it, in all and by kind of stake.
QJsonObject with_winnings(QJsonObject message, Table& table, const Draw& draw);

} // namespace practice
