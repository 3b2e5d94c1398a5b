#pragma once

#include <chrono>

#include <QDateTime>

namespace practice {

using Duration = std::chrono::milliseconds;
using Instant = std::chrono::sys_time<Duration>;

inline Instant to_instant(const QDateTime& time) {
    return Instant(Duration(time.toMSecsSinceEpoch()));
}

/// The local time as text, by default in the form that replies use.
inline QString time_text(Instant instant, QStringView format = u"yyyy-MM-dd HH:mm:ss") {
    return QDateTime::fromMSecsSinceEpoch(instant.time_since_epoch().count()).toString(format);
}

inline int whole_seconds(Duration duration) {
    return static_cast<int>(std::chrono::floor<std::chrono::seconds>(duration).count());
}

} // namespace practice
