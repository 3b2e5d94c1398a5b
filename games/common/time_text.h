#pragma once

#include <QString>

// The server's dates and times as the games show them. They are cut by position, so that what the
// server said is shown and no time zone of the device gets in between.
namespace zelvane {

/// "13:05:00" gives "01:05 PM", and "00:30:00" gives "00:30 AM".
QString am_pm_fun(const QString& time);

/// "2024-05-01 13:05:00" gives "01/05/2024 1:05:00PM". A text with no time in it stays as it is.
QString grid_time_text(const QString& date_time);

/// The date that a text begins with: "2024-05-01" gives "01/05/2024".
QString day_first(const QString& date_time);

/// A date field's "01/05/2024" as a request takes it: "2024-05-01".
QString year_first(const QString& field_text, QChar separator);

} // namespace zelvane
