#pragma once

#include <algorithm>

#include "display/timer.h"

namespace zelvane {

/// A count of seconds from the server as a countdown can take it: whole, and not below 0.
inline int whole_seconds(double seconds) {
    constexpr double longest = 1e9;
    return static_cast<int>(std::clamp(seconds, 0.0, longest));
}

/// Counts the seconds to a draw, down to 0.
class Countdown {
public:
    explicit Countdown(const Screen& screen) : clock_(screen.clock()), timer_(screen) {}

    /// Replaces the running count. The first tick comes in a second; a count of 0 has none.
    void start(int seconds, Handler on_tick) {
        remaining_ = seconds;
        end_ = clock_.elapsed() + std::chrono::seconds(seconds);
        if (seconds == 0) {
            stop();
            return;
        }
        timer_.repeat(std::chrono::seconds(1), [this, on_tick = std::move(on_tick)] {
            if (--remaining_ == 0) {
                stop();
            }
            on_tick();
        });
    }

    void stop() { timer_.stop(); }
    bool running() const { return timer_.running(); }
    int remaining() const { return remaining_; }
    /// By the clock, which is ahead of the count while that catches up after a suspension.
    Duration time_left() const { return end_ - clock_.elapsed(); }

private:
    const Clock& clock_;
    Timer timer_;
    int remaining_ = 0;
    Duration end_{};
};

} // namespace zelvane
