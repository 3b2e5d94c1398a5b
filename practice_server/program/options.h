#pragma once

#include <cstdint>

#include <QHostAddress>
#include <QStringList>

#include "practice_server/server.h"

namespace practice {

struct Options {
    QHostAddress host;
    quint16 port = 0;
    std::uint32_t seed = 0;
    Settings settings;
};

/// Throws std::runtime_error with one line for the user if the arguments are wrong.
Options read_options(const QStringList& arguments);

} // namespace practice
