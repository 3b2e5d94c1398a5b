#pragma once

#include <random>

#include "platform/clock.h"

namespace zelvane::bad_day {

/// All the chance of a day, so that its seed plays it again.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    bool chance(double probability) { return std::bernoulli_distribution(probability)(engine_); }
    qsizetype below(qsizetype count) {
        return std::uniform_int_distribution<qsizetype>(0, count - 1)(engine_);
    }

    /// To the nanosecond, so that nothing falls on the same moment as a countdown's tick.
    Duration up_to(Duration longest) { return Duration(1 + below(longest.count())); }

    template <class List>
    decltype(auto) one_of(const List& things) {
        return things[below(std::ssize(things))];
    }

private:
    std::mt19937 engine_;
};

} // namespace zelvane::bad_day
