#pragma once

#include "practice_server/table.h"
#include "practice_server/wire.h"

/// The operations that fill an info window. Their lists are newest first.
namespace practice {

QJsonObject day_results(Table& table, const Form& form);
QJsonObject ticket_history(Table& table, const Form& form);
QJsonObject sales_report(Table& table, const Form& form);

} // namespace practice
