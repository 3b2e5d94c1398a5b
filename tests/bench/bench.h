#pragma once

#include "tests/bench/figures.h"
#include "tests/bench/frame_log.h"
#include "tests/window_support/game_screens.h"
#include "tests/window_support/real_shop.h"

namespace zelvane::test {

/// The terminal on the real device, in its lobby, with the practice server in another process so
/// that the server's work and memory do not count.
class Bench {
public:
    explicit Bench(int draw_seconds);

    void measure_presses();
    void measure_history();
    void measure_openings();
    void measure_countdowns();
    void measure_spins();
    void measure_visits();

private:
    /// Gives the milliseconds from the start reply to the game's first frame. The live game has no
    /// start call, so its time runs from the press.
    double open(const GameScreen& game);
    void leave(const GameScreen& game);
    /// The milliseconds from a finger's touch to the frame that shows what it has done.
    double time_press(const QString& path);
    void measure_spin(const GameScreen& game);

    ServerProcess server_;
    RealRun run_{server_.url()};
    Counter& counter_ = run_.counter;
    /// Restarted too as each of the timed replies reaches the terminal.
    FrameLog frames_{counter_.view};
    QByteArray history_reply_;
};

} // namespace zelvane::test
