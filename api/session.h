#pragma once

#include <QDate>
#include <QString>

namespace zelvane {

/// The client's version, which must equal the server's.
inline constexpr const char* version_no = "1.6";

/// The device code of a terminal.
inline constexpr const char* dev = "2";

/// The login state. The shell writes it, and every game reads it and keeps the balance in it.
struct Session {
    /// The API token. It never goes into a trace.
    QString api;
    double uid = 0;
    QString user_name;
    QString store_id;

    /// The server's balance, less what has been staked since.
    double game_balance = 0;
    /// The length of a draw in seconds.
    double game_time = 90;

    /// The day on which the login screen was last shown; date fields are prefilled with it.
    QDate today;
};

} // namespace zelvane
