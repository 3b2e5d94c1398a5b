/*
 * Rearranges date and time texts by character position, so the fields must stand at fixed places.
 */
#include "games/common/time_text.h"

#include "display/number_text.h"

namespace zelvane {

QString am_pm_fun(const QString& time) {
    const int hour = time.left(2).toInt();
    // Noon is left to the last line: "12:30:00" gives "12:30 PM".
    if (hour > 12) {
        return padded(hour - 12, 2) + time.mid(2, 3) + " PM";
    }
    return time.isEmpty() ? time : time.left(5) + (hour < 12 ? " AM" : " PM");
}

QString grid_time_text(const QString& date_time) {
    const QString time = date_time.mid(11, 8);
    bool has_hour = false;
    const int hour = time.left(2).toInt(&has_hour);
    // An empty or non-numeric hour means there is no time to convert.
    if (!has_hour) {
        return date_time;
    }
    // The hour loses its leading zero only after 12: "13:05:00" gives "1:05:00PM", but "09:05:00"
    // gives "09:05:00AM".
    return day_first(date_time) + ' ' +
           (hour > 12 ? QString::number(hour - 12) + time.mid(2) : time) +
           (hour < 12 ? "AM" : "PM");
}

QString day_first(const QString& date_time) {
    return date_time.mid(8, 2) + '/' + date_time.mid(5, 2) + '/' + date_time.left(4);
}

QString year_first(const QString& field_text, QChar separator) {
    return field_text.mid(6, 4) + separator + field_text.mid(3, 2) + separator + field_text.left(2);
}

} // namespace zelvane
