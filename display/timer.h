#pragma once

#include <memory>

#include "display/screen.h"

namespace zelvane {

inline constexpr int frames_per_second = 60;
inline constexpr Duration frame_period = Duration(std::chrono::seconds(1)) / frames_per_second;

/// A timer that belongs to a screen and falls silent when the screen is left.
///
/// Each tick is due a whole number of periods after the start, so a late tick does not delay the
/// next. Starting a timer replaces what it was doing; its own handler may stop or restart it.
class Timer {
public:
    explicit Timer(const Screen& screen) : screen_(screen) {}

    /// Ticks until stopped.
    void repeat(Duration period, Handler on_tick);
    void once(Duration delay, Handler on_end);

    /// Ticks on every display frame, whatever the refresh rate of the display.
    void every_frame(Handler on_frame) { repeat(frame_period, std::move(on_frame)); }

    void stop() { run_.reset(); }
    bool running() const { return run_ != nullptr; }

private:
    struct Run;
    static void schedule(const std::shared_ptr<Run>& run);

    const Screen& screen_;
    std::shared_ptr<Run> run_;
};

} // namespace zelvane
