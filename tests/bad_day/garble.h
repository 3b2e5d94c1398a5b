#pragma once

#include <QJsonObject>

#include "tests/bad_day/dice.h"

namespace zelvane::bad_day {

QByteArray json_text(const QJsonObject& message);

/// The message's text with some harm done to it. It holds no zero byte.
QByteArray garbled(const QJsonObject& message, Dice& dice);

} // namespace zelvane::bad_day
