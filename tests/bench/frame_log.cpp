/*
 * Keeps a list of the waits between frames, which a press or a restart empties, so that its first
 * entry is the time from that moment to the next frame.
 */
#include "tests/bench/frame_log.h"

#include <algorithm>

#include "tests/window_support/waiting.h"

namespace zelvane::test {

FrameLog::FrameLog(QQuickWindow& window) {
    window.installEventFilter(this);
    connect(&window, &QQuickWindow::frameSwapped, this, [this] {
        waits_.push_back(since_frame_.milliseconds());
        since_frame_.restart();
    });
}

void FrameLog::restart() {
    waits_.clear();
    since_frame_.restart();
}

double FrameLog::await_first() const {
    wait_until("a frame", [this] { return !waits_.empty(); });
    return waits_.front();
}

double FrameLog::longest_wait() const {
    return std::ranges::max(waits_);
}

bool FrameLog::eventFilter(QObject* /*window*/, QEvent* event) {
    if (event->type() == QEvent::TouchBegin || event->type() == QEvent::MouseButtonPress) {
        restart();
    }
    // Lets the event go on to the window, which must still react to the press.
    return false;
}

} // namespace zelvane::test
