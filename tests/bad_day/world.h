#pragma once

#include "practice_server/server.h"
#include "tests/bad_day/diary.h"
#include "tests/bad_day/dice.h"
#include "tests/support/fake_device.h"

namespace zelvane::bad_day {

using namespace std::chrono_literals;

/// How the network behaves for a stretch. A slow one delays and so reorders; a foul one also loses
/// and garbles.
enum class Weather { fair, slow, foul };

/// What surrounds the terminal for a day.
struct World {
    explicit World(unsigned seed);

    Duration now() const { return clock.elapsed(); }

    /// How long something is on its way.
    Duration delay();
    /// Whether a mishap strikes, which has that probability in foul weather.
    bool mishap(double probability) { return weather == Weather::foul && dice.chance(probability); }

    Dice dice;
    test::FakeClock clock;
    Diary diary{clock};
    const practice::Settings settings;
    practice::Server server;
    Weather weather = Weather::fair;

private:
    void change_weather();
};

} // namespace zelvane::bad_day
