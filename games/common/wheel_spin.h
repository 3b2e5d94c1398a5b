#pragma once

#include "display/wheel.h"

namespace zelvane {

/// The speed of a cruise and of the start of a slowdown, in degrees a frame.
inline constexpr double full_speed = 15;
/// What a slowdown takes off the speed in each frame.
inline constexpr double braking = 0.1;

/// The spin of one wheel: a cruise at full speed, then a slowdown from the result's start count.
/// A slowdown always covers the same distance, which the start counts are worked out from.
class WheelSpin {
public:
    struct Plan {
        int cruise_frames;
        /// The slowdown is over once the speed has fallen below this.
        double last_speed;
        /// 1 for clockwise, -1 for anticlockwise.
        int direction = 1;
    };

    WheelSpin(Wheel& wheel, Plan plan) : wheel_(wheel), plan_(plan) {}

    void start(double start_count);

    /// One display frame. Tells whether it was the last.
    bool advance();

private:
    Wheel& wheel_;
    Plan plan_;
    int cruise_left_ = 0;
    double speed_ = 0;
    double angle_ = 0;
};

} // namespace zelvane
