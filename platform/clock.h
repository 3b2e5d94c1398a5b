#pragma once

#include <chrono>
#include <functional>

#include <QDateTime>

namespace zelvane {

using Duration = std::chrono::nanoseconds;

/// The date, a steady count of time, and the event loop's way to come back later.
class Clock {
public:
    virtual ~Clock() = default;

    /// The local date and time.
    virtual QDateTime now() const = 0;

    /// Time since the clock was made. Setting the date does not move it.
    virtual Duration elapsed() const = 0;

    /// Runs `task` from the event loop once `elapsed()` has reached `moment`, never from within
    /// this call. Tasks run in the order of their moments, equal ones in the order given.
    virtual void call_at(Duration moment, std::function<void()> task) = 0;

    void call_after(Duration delay, std::function<void()> task) {
        call_at(elapsed() + delay, std::move(task));
    }
};

} // namespace zelvane
