/*
 * Runs a handler periodically or once on the screen's clock. Each start makes a new `Run`, and
 * clock callbacks hold it only weakly, so a replaced run falls silent, as does one whose screen
 * has been left.
 */
#include "display/timer.h"

namespace zelvane {

struct Timer::Run {
    Clock& clock;
    Guard guard;
    Duration period;
    Duration due;
    Handler on_tick;
};

void Timer::repeat(Duration period, Handler on_tick) {
    Clock& clock = screen_.clock();
    run_ = std::make_shared<Run>(
        Run{clock, screen_.guard(), period, clock.elapsed(), std::move(on_tick)});
    schedule(run_);
}

void Timer::once(Duration delay, Handler on_end) {
    repeat(delay, [this, on_end = std::move(on_end)] {
        // Stopped first, so that `on_end` may start this timer again without losing the new run.
        stop();
        on_end();
    });
}

void Timer::schedule(const std::shared_ptr<Run>& run) {
    // Counted from the last due time, not from now, so delays do not add up: a period of 1000 from
    // 5000 gives 6000, then 7000, even if the first tick came at 6040.
    run->due += run->period;
    run->clock.call_at(run->due, [pending = std::weak_ptr(run)] {
        if (const auto current = pending.lock(); current && current->guard()) {
            // Scheduled before the handler runs, so a handler that restarts the timer replaces
            // this run together with its next tick. `current` keeps the running handler alive
            // meanwhile.
            schedule(current);
            current->on_tick();
        }
    });
}

} // namespace zelvane
