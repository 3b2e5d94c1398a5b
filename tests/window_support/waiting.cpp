/*
 * Waits while events go on being handled, so that the timers, replies and frames a condition
 * depends on can still arrive.
 */
#include "tests/window_support/waiting.h"

#include <stdexcept>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace zelvane::test {

void wait_until(const QString& what, const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const QDeadlineTimer deadline(60s);
    QTimer wake_up;
    // Processing sleeps until an event comes. This timer supplies one every half second, so the
    // deadline is noticed even in silence.
    wake_up.start(500ms);
    while (!condition()) {
        if (deadline.hasExpired()) {
            throw std::runtime_error("Waited in vain for " + what.toStdString());
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // processEvents leaves deferred deletions pending, so they are carried out explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace zelvane::test
