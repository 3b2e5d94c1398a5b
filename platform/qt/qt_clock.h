#pragma once

#include <map>

#include <QElapsedTimer>
#include <QTimer>

#include "platform/clock.h"

namespace zelvane {

/// Keeps every task in one queue behind one timer, which is set for the earliest of them.
class QtClock final : public Clock {
public:
    QtClock();

    QDateTime now() const override { return QDateTime::currentDateTime(); }
    Duration elapsed() const override { return Duration(age_.nsecsElapsed()); }
    void call_at(Duration moment, std::function<void()> task) override;

private:
    void run_due();
    void set_alarm();

    QElapsedTimer age_;
    QTimer alarm_;
    std::multimap<Duration, std::function<void()>> tasks_;
};

} // namespace zelvane
