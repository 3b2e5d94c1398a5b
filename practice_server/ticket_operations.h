#pragma once

#include "practice_server/table.h"
#include "practice_server/wire.h"

/// The operations that sell a ticket or act on one.
namespace practice {

QJsonObject bet(Table& table, const Form& form);
QJsonObject reprint(Table& table, const Form& form);
QJsonObject take(Table& table, const Form& form);
QJsonObject claim_all(Table& table, const Form& form);
QJsonObject cancel_bet(Table& table, const Form& form);

/// The live game's purchase: the whole board, once a draw.
QJsonObject bet_board(Table& table, const QJsonObject& board);

} // namespace practice
