/*
 * Spins three wheels to a three-digit result and brakes them until they stop one after the other.
 * `start` looks up an angle for each digit; `advance`, called once a frame, first cruises at full
 * speed and then lowers two speeds, one shared by the hundreds and tens wheels and one for the
 * units wheel. When `advance` returns true the units wheel is still short of an exact position, so
 * the caller finishes with `rest_on`.
 */
#include "games/common/digit_wheels.h"

#include "games/common/wheel_spin.h"
#include "platform/sounds.h"

namespace zelvane {
namespace {

using DigitTable = std::array<double, 10>;

constexpr DigitTable last_posArr1{1152, 1224, 1296, 1368, 1440, 1188, 1116, 1404, 1332, 1260};
constexpr DigitTable last_posArr2{-972, -900, -828, -756, -1044, -936, -1008, -1080, -792, -864};
constexpr DigitTable last_posArr3{1260, 1332, 1404, 1116, 1188, 1296, 1224, 1152, 1440, 1368};
constexpr std::array rest_angles{last_posArr1, last_posArr2, last_posArr3};

constexpr DigitTable tripple_wheel_pos1{169, 241, 313, 385, 97, 205, 133, 61, 349, 277};
constexpr DigitTable tripple_wheel_pos2{23, 95, 167, 239, 311, 59, 347, 275, 203, 131};
constexpr DigitTable tripple_wheel_pos3{204, 274, 347, 58, 131, 239, 166, 96, 23, 312};
constexpr std::array start_counts{tripple_wheel_pos1, tripple_wheel_pos2, tripple_wheel_pos3};

constexpr std::array<double, 3> opening_angles{15, 15, 25};
constexpr std::array<double, 3> directions{1, -1, 1};
/// The hundreds wheel and the tens wheel come to rest when the speed falls below these.
constexpr std::array<double, 2> resting_speeds{10, 5};

} // namespace

DigitWheels::DigitWheels(Visit& visit, Plan plan) : visit_(visit), plan_(plan) {
    for (int i = 0; i < 3; ++i) {
        wheels_[i] =
            &visit.place<Wheel>(numbered("tripple_wheel", i + 1), Wheel::indexed(rest_angles[i]));
    }
}

void DigitWheels::rest_on(int result) const {
    for (int i = 0; i < 3; ++i) {
        wheels_[i]->rest_on(digits_of(result)[i]);
    }
}

void DigitWheels::turn_by(double angle) const {
    for (int i = 0; i < 3; ++i) {
        wheels_[i]->turn_by(directions[i] * angle);
    }
}

// The result must lie from 0 to 999, as each digit indexes a table of ten. For 407 the digits 4, 0
// and 7 pick the angles 97, 23 and 96.
void DigitWheels::start(int result) {
    digits_ = digits_of(result);
    for (int i = 0; i < 3; ++i) {
        wheels_[i]->turn_to(opening_angles[i]);
        angles_[i] = start_counts[i][digits_[i]];
    }
    speed_ = full_speed;
    units_speed_ = plan_.units_speed;
    cruise_left_ = plan_.cruise_frames;
    stopped_ = 0;
}

bool DigitWheels::advance() {
    // Cruising leaves `angles_` alone. The first braking frame sets the wheels to those angles
    // outright, wherever the cruise has brought them.
    if (cruise_left_ > 0) {
        --cruise_left_;
        turn_by(full_speed);
        return false;
    }
    speed_ -= braking;
    units_speed_ -= braking;
    // At most one wheel stops in a frame. The test of `stopped_` must come first, since there is
    // no third resting speed to index.
    if (stopped_ < 2 && speed_ < resting_speeds[stopped_]) {
        ++stopped_;
        visit_.play(sounds::cling_snd);
    }
    for (int i = 0; i < 3; ++i) {
        wheels_[i]->turn_to(i < stopped_ ? rest_angles[i][digits_[i]] : angles_[i]);
        angles_[i] += directions[i] * (i == 2 ? units_speed_ : speed_);
    }
    return units_speed_ < plan_.last_speed;
}

} // namespace zelvane
