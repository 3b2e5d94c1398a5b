/*
 * Drives the terminal as an agent would, against a practice server, and prints what it measures
 * beside a target. The constructor logs in and waits for the lobby, screen 2; the measurements
 * start from there and leave each game they open, so that the next step finds the lobby again. A
 * press, or a timed reply caught in the HTTP hook, restarts the shared frame log, and the wait for
 * the first frame is then read from that log.
 */
#include "tests/bench/bench.h"

#include <cmath>

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

namespace zelvane::test {
namespace {

using namespace std::chrono_literals;

/// The least that an agent takes to find a button on a new screen.
constexpr auto glance = 500ms;

// Runs an event loop instead of sleeping, so that timers, replies and drawing go on while the time
// passes.
void idle(std::chrono::milliseconds time) {
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

// Row 0 gets the id 300000, the text that measure_history later clicks to prove that the grid
// holds these rows.
QByteArray history_reply(int row_count) {
    QJsonArray rows;
    for (int row = 0; row < row_count; ++row) {
        rows.append(QJsonObject{{"game_id", QString::number(300000 + row)},
                                {"game_play", row},
                                {"play", 20},
                                {"win", 180},
                                {"claim", "Claimed"},
                                {"result", QString::number(row % 100)},
                                {"double_bonus", 1},
                                {"draw_time", "2026-03-05 10:01:30"},
                                {"ticket_time", "2026-03-05 10:00:12"}});
    }
    return QJsonDocument({{"status", true}, {"data", rows}}).toJson(QJsonDocument::Compact);
}

} // namespace

Bench::Bench(int draw_seconds)
    : server_({"--balance", "1000000", "--draw-seconds", QString::number(draw_seconds)}) {
    // The outcome comes by reference, so a prepared history reply can take the place of the
    // server's. The restart follows the swap, which keeps the copying out of the measured time.
    run_.http.on_outcome = [this](const QString& operation, HttpOutcome& outcome) {
        if (operation == "gamesummary" && !history_reply_.isEmpty()) {
            outcome = history_reply_;
            frames_.restart();
        } else if (operation == "start") {
            frames_.restart();
        }
    };
    counter_.submit_login("agent", "practice");
    counter_.await_screen(2);
}

// The click restarts the log and the start reply restarts it again, so the first wait runs from
// the later of the two.
double Bench::open(const GameScreen& game) {
    const QPoint button = counter_.aim_at(game.lobby_button);
    counter_.click_at(button);
    counter_.await_screen(game.screen);
    const double taken = frames_.await_first();
    // Awaited only after the figure is taken, so that replies still under way neither count in it
    // nor run into the caller's next step.
    run_.http.await_replies();
    return taken;
}

void Bench::leave(const GameScreen& game) {
    counter_.click(game.close_button);
    counter_.await_screen(2);
    run_.http.await_replies();
}

// Aims before the pause, so that frames the aiming may cause are over before the touch. The touch
// itself restarts the log, and the finger stays down until a frame has come, so the release plays
// no part in the figure.
double Bench::time_press(const QString& path) {
    const QPoint point = counter_.aim_at(path);
    idle(100ms);
    counter_.put_finger(point);
    const double taken = frames_.await_first();
    counter_.lift_finger(point);
    return taken;
}

void Bench::measure_presses() {
    open(three_digit_screen);
    idle(glance);
    time_press("tripleBar");
    idle(500ms);
    // Has to be read before the next press, which clears the waits gathered since tripleBar was
    // touched.
    const double first_slide = frames_.longest_wait();
    idle(1s);
    const auto press = [this](const QString& path) {
        return time_press("tripple_window2." + path);
    };
    const Target one_frame{"ms", 16.7};

    print_heading("Press to frame, three-digit board");
    print_figure("a coin", median_of([&](int turn) {
                     return press(numbered("tripple_window_0.point_", turn));
                 }),
                 {"ms", 10});
    print_figure("a page switch",
                 median_of([&](int turn) { return press(numbered("tripple_select_", turn + 1)); }),
                 one_frame);
    // The page switch is not timed; only the second press is returned. The nine turns also fill
    // the pages that the next figure switches between, so these two figures must keep their order.
    print_figure("tripRand_100 on an empty page", median_of([&](int turn) {
                     press(numbered("tripple_select_", turn + 1));
                     return press("tripRand_100");
                 }),
                 one_frame);
    print_figure("a switch between full pages",
                 median_of([&](int turn) { return press(numbered("tripple_select_", turn + 1)); }),
                 one_frame);
    // Frames are 16.7 ms apart, so twice that is a frame lost.
    print_figure("its first slide, the longest gap", first_slide, {"ms", 2 * one_frame.limit});

    print_heading("Resident memory");
    print_figure("in the three-digit game", resident_megabytes(), {"MB", 135});
    leave(three_digit_screen);
}

void Bench::measure_history() {
    const GameScreen& game = two_digit_screen;
    open(game);
    counter_.click(game.info_button);
    run_.http.await_replies();
    // Set only after the info page's own replies are in, so that those still come from the server.
    history_reply_ = history_reply(5000);

    print_heading("History reply to grid");
    print_figure("5,000 rows", median_of([&](int /*turn*/) {
                     counter_.click(game.info_page + ".info_gamehistory.loadvalues_btn");
                     // The reply has to arrive, and restart the log, before the first frame is
                     // read. Otherwise a frame drawn for the click alone could be taken for the
                     // grid's.
                     run_.http.await_replies();
                     return frames_.await_first();
                 }),
                 {"ms", 100});
    // Throws unless the grid shows the rows.
    counter_.click_text(game.info_page, "300000");
    // An empty reply turns the swap in the HTTP hook off again.
    history_reply_.clear();
    leave(game);
}

void Bench::measure_openings() {
    print_heading("Start reply to game on screen");
    for (const GameScreen* game : game_screens) {
        const auto visit = [&](int /*turn*/) {
            idle(glance);
            const double taken = open(*game);
            leave(*game);
            return taken;
        };
        // The first visit happens once per game and cannot be repeated for a median, so it is
        // measured alone and ahead of the nine later ones.
        print_figure(QString(game->name) + ", first visit", visit(0), {"ms", 100});
        print_figure(QString(game->name) + ", later visits", median_of(visit), {"ms", 100});
    }
}

void Bench::measure_countdowns() {
    print_heading("A game that only counts down");
    for (const GameScreen* game : game_screens) {
        open(*game);
        // Lets the work of opening die down before the stopwatch starts. Over the four seconds
        // that follow, the limit of 0.03 core allows 120 ms of processor time.
        idle(1s);
        const Stopwatch stopwatch;
        idle(4s);
        print_figure(game->name, stopwatch.cores(), {"core", 0.03});
        leave(*game);
    }
}

void Bench::measure_spins() {
    print_heading("Spin");
    for (const GameScreen* game : game_screens) {
        open(*game);
        measure_spin(*game);
        leave(*game);
    }
}

// Over 80 steps, which every wheel takes. A step that is never drawn does not count.
void Bench::measure_spin(const GameScreen& game) {
    int steps = 0;
    int last_drawn = 0;
    int frames = 0;
    // The context of both connections. Declared after the counters, it is destroyed before them,
    // so no signal can reach a counter that is gone.
    const QObject listener;
    QObject::connect(&counter_.item(game.wheels.last()), &QQuickItem::rotationChanged, &listener,
                     [&] { ++steps; });
    // A frame counts only if the wheel has moved since the frame before. If steps goes from 5 to 7
    // between two swaps, that is one frame; a swap with no new step adds none.
    QObject::connect(&counter_.view, &QQuickWindow::frameSwapped, &listener,
                     [&] { frames += std::exchange(last_drawn, steps) != steps ? 1 : 0; });

    // The first five steps are left out, so that the start of the spin does not count. The
    // measured stretch runs from step 5 to step 85.
    wait_until("the spin", [&] { return steps >= 5; });
    frames = 0;
    const Stopwatch stopwatch;
    wait_until("the spin to run", [&] { return steps >= 85; });
    // With 80 frames in 1,333 ms this gives 60. Rounding lets 59.6 meet the target too.
    print_figure(game.name, std::round(1000 * frames / stopwatch.milliseconds()),
                 {"frames/s", 60, Target::at_least});
    print_figure("", stopwatch.cores(), {"core", 0.6});
}

void Bench::measure_visits() {
    int visits = 0;
    // Shares the visit counter between its calls: the first makes visits 0 to 49, the second goes
    // on with 50 to 499. The remainder takes the games in turn.
    const auto memory_after = [&](int count) {
        for (; visits < count; ++visits) {
            const GameScreen& game = *game_screens[visits % game_screens.size()];
            open(game);
            leave(game);
        }
        idle(500ms);
        return resident_megabytes();
    };
    const double early = memory_after(50);
    const double late = memory_after(500);
    print_heading(
        QString::asprintf("Memory after 500 visits (%.1f MB) against 50 (%.1f MB)", late, early));
    // From 200 MB to 208 MB is a growth of 4 percent.
    print_figure("growth", 100 * (late / early - 1), {"%", 5});
}

} // namespace zelvane::test
