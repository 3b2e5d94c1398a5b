#include "platform/qt/qt_clock.h"

#include <algorithm>

namespace zelvane {

QtClock::QtClock() {
    age_.start();
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    alarm_.callOnTimeout([this] { run_due(); });
}

void QtClock::call_at(Duration moment, std::function<void()> task) {
    const auto added = tasks_.emplace(moment, std::move(task));
    if (added == tasks_.begin()) {
        set_alarm();
    }
}

// Tasks that fall due while these run wait for the next turn of the event loop, so that a terminal
// that has fallen behind still sees presses and replies.
void QtClock::run_due() {
    const Duration reached = elapsed();
    while (!tasks_.empty() && tasks_.begin()->first <= reached) {
        tasks_.extract(tasks_.begin()).mapped()();
    }
    set_alarm();
}

void QtClock::set_alarm() {
    if (tasks_.empty()) {
        alarm_.stop();
        return;
    }
    // A timer counts its milliseconds in an int; a later moment is reached in stages.
    const Duration wait =
        std::clamp<Duration>(tasks_.begin()->first - elapsed(), {}, std::chrono::days(1));
    alarm_.start(std::chrono::ceil<std::chrono::milliseconds>(wait));
}

} // namespace zelvane
