/*
 * Turns one wheel frame by frame: advance() first uses up the cruise that start() set, then
 * follows its own angle from the start count while braking.
 */
#include "games/common/wheel_spin.h"

namespace zelvane {

void WheelSpin::start(double start_count) {
    cruise_left_ = plan_.cruise_frames;
    speed_ = full_speed;
    angle_ = start_count;
    if (cruise_left_ > 0) {
        wheel_.turn_to(full_speed);
    }
}

bool WheelSpin::advance() {
    if (cruise_left_ > 0) {
        --cruise_left_;
        wheel_.turn_by(plan_.direction * speed_);
        return false;
    }
    angle_ += plan_.direction * speed_;
    speed_ -= braking;
    wheel_.turn_to(angle_);
    return speed_ < plan_.last_speed;
}

} // namespace zelvane
