/*
 * Keeps a rolling log of timed lines and puts it into the test's failure message.
 */
#pragma once

#include <QStringList>
#include <gtest/gtest.h>

#include "platform/clock.h"

namespace zelvane::bad_day {

/// The latest events of a day, which its first fault is reported with.
class Diary {
public:
    explicit Diary(const Clock& clock) : clock_(clock) {}

    void note(const QString& event) {
        const double seconds = std::chrono::duration<double>(clock_.elapsed()).count();
        events_.append(QString::number(seconds, 'f', 3) + ' ' + event.left(longest_event));
        // Each call adds one line, so removing one is enough to hold the limit.
        if (events_.size() > kept_events) {
            events_.removeFirst();
        }
    }

    void fault(const QString& what) {
        // A failure from anywhere silences later faults. The first is noted before the join, so it
        // ends the report.
        if (!testing::Test::HasFailure()) {
            note("FAULT: " + what);
            ADD_FAILURE() << events_.join('\n').toStdString();
        }
    }

private:
    static constexpr int kept_events = 100;
    static constexpr int longest_event = 400;

    const Clock& clock_;
    QStringList events_;
};

} // namespace zelvane::bad_day
