#pragma once

#include "display/wheel.h"
#include "games/common/visit.h"

namespace zelvane {

/// The hundreds, tens and units digit of a result.
inline std::array<int, 3> digits_of(int result) {
    return {result / 100, result / 10 % 10, result % 10};
}

/// The three wheels of the three-digit games: hundreds, tens and units. The middle one turns the
/// other way, and they stop one after the other.
class DigitWheels {
public:
    struct Plan {
        int cruise_frames;
        /// The units wheel slows from this speed, and the spin ends once it is below `last_speed`.
        double units_speed;
        double last_speed;
    };

    DigitWheels(Visit& visit, Plan plan);

    void rest_on(int result) const;
    void turn_by(double angle) const;

    void start(int result);
    /// One display frame. Tells whether it was the last, after which the wheels need `rest_on`.
    bool advance();
    /// How many wheels have come to rest in the running spin.
    int stopped() const { return stopped_; }

private:
    Visit& visit_;
    Plan plan_;
    std::array<Wheel*, 3> wheels_{};
    std::array<int, 3> digits_{};
    std::array<double, 3> angles_{};
    double speed_ = 0;
    double units_speed_ = 0;
    int cruise_left_ = 0;
    int stopped_ = 0;
};

} // namespace zelvane
