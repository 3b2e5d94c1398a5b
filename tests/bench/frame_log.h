#pragma once

#include <vector>

#include <QQuickWindow>

#include "tests/bench/figures.h"

namespace zelvane::test {

/// Notes when a window's frames reach the display, counted from the last press or `restart`. It
/// only watches: Qt Test sleeps before it sends a touch, and may draw before it returns.
class FrameLog : public QObject {
public:
    explicit FrameLog(QQuickWindow& window);

    void restart();

    /// The milliseconds to the first frame.
    double await_first() const;
    /// The most milliseconds that any frame has been waited for.
    double longest_wait() const;

protected:
    bool eventFilter(QObject* window, QEvent* event) override;

private:
    Stopwatch since_frame_;
    std::vector<double> waits_;
};

} // namespace zelvane::test
