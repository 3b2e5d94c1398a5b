/*
 * Draws a day's settings from its seed and sets how the network behaves, then changes that at
 * random intervals.
 */
#include "tests/bad_day/world.h"

namespace zelvane::bad_day {

// The settings draw on the dice and the server reads the clock, so both have to be declared before
// them.
World::World(unsigned seed)
    : dice(seed),
      settings{.balance = dice.one_of(std::array{900.1, 20'000.0, 500'000.25}),
               .draw_length = dice.one_of(std::array{40s, 60s, 90s, 120s})},
      server(
          settings, [this, epoch = clock.epoch.toUTC()] { return epoch.addMSecs(now() / 1ms); },
          practice::seeded_chance(seed)) {
    change_weather();
}

Duration World::delay() {
    if (weather == Weather::fair || dice.chance(0.5)) {
        return dice.up_to(150ms);
    }
    // The longest reach past the spin and into the next draw.
    return dice.up_to(dice.one_of(std::array{1s, 1s, 1s, 3s, 3s, 8s, 8s, 20s, 60s}));
}

void World::change_weather() {
    static const QStringList names{"fair", "slow", "foul"};
    const qsizetype next = dice.below(names.size());
    // The names have to stand in the order of the enum.
    weather = static_cast<Weather>(next);
    diary.note("the network turns " + names[next]);
    clock.call_after(dice.up_to(10min), [this] { change_weather(); });
}

} // namespace zelvane::bad_day
