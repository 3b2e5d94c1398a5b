/*
 * Drives clips, timers and tweens with a clock that the test moves by hand, so that moments can be
 * checked exactly. note() turns a letter into a handler, and the log then shows which handlers ran
 * and in what order. A timer needs a screen and a screen needs a clock, so the fixture declares
 * them in the reverse of that dependency.
 */
#include "display/tween.h"
#include "tests/support/terminal_test.h"

namespace zelvane::test {
namespace {

using namespace std::chrono_literals;

struct BareScreen : Screen {
    explicit BareScreen(Clock& clock) : Screen(ScreenNumber::lobby, clock) {}
    void enter() override {}
};

/// An event loop that gets round to every task late.
struct BusyClock : FakeClock {
    void call_at(Duration moment, std::function<void()> task) override {
        FakeClock::call_at(moment + 300ms, std::move(task));
    }
};

class DisplayTest : public testing::Test {
protected:
    FakeClock clock;
    BareScreen screen{clock};
    Timer timer{screen};
    QString log;

    Handler note(char letter) {
        return [this, letter] { log += letter; };
    }
};

TEST_F(DisplayTest, LateTicksDoNotAddUp) {
    BusyClock busy;
    const BareScreen busy_screen(busy);
    Timer seconds(busy_screen);
    seconds.repeat(1s, note('t'));
    // The tick due at second 90 runs at 90.3. If each tick were counted from the late run before
    // it, the period would be 1.3 seconds and only 69 would fit.
    busy.advance(90s + 300ms);
    EXPECT_EQ(log.size(), 90);
}

TEST_F(DisplayTest, FramesComeSixtyASecond) {
    timer.every_frame(note('f'));
    clock.advance(10s);
    // A frame is not a whole number of milliseconds: steps of 16 would give 625 here, and steps of
    // 17 only 588.
    EXPECT_EQ(log.size(), 600);
}

TEST_F(DisplayTest, StartingATimerReplacesWhatItWasDoingEvenFromItsOwnHandler) {
    timer.repeat(1s, note('a'));
    clock.advance(1500ms);
    timer.once(1s, [this] {
        timer.once(1s, note('c'));
        // Runs after the restart has replaced this very handler, so the timer must keep the
        // running one alive until it returns.
        log += 'b';
    });
    clock.advance(999ms);
    EXPECT_EQ(log, "a");
    clock.advance(10s);
    EXPECT_EQ(log, "abc");
    EXPECT_FALSE(timer.running());
}

TEST_F(DisplayTest, NothingReachesAScreenThatWasLeft) {
    Clip& button = screen.place("panel").place("button");
    button.wire(Pointer::press, note('p'));
    timer.repeat(1s, note('t'));
    screen.leave();

    button.press();
    clock.advance(5s);
    EXPECT_EQ(log, "");
}

TEST_F(DisplayTest, OnlyAPressTravelsUpAndItPassesADisabledControl) {
    Clip& button = screen.place("panel").place("button");
    for (const Pointer event : {Pointer::press, Pointer::click}) {
        button.wire(event, note('b'));
        screen.wire(event, note('s'));
    }
    button.send(Pointer::press);
    button.send(Pointer::click);
    button.set_enabled(false);
    button.send(Pointer::press);
    // The press gives b and s, the click only b, and the press on the disabled button only s.
    EXPECT_EQ(log, "bsbs");
}

TEST_F(DisplayTest, ATweenSlowsDownAndArrivesAfterOneSecond) {
    Clip& bar = screen.place("bar");
    Tween tween(screen, bar);
    tween.move_to({400, -40});
    clock.advance(500ms);
    // Half the time covers three quarters of the way: 1 - 0.5 * 0.5 = 0.75.
    EXPECT_EQ(bar.position(), QPointF(300, -30));
    clock.advance(500ms);
    EXPECT_EQ(bar.position(), QPointF(400, -40));
    clock.advance(1s);
    EXPECT_EQ(bar.position(), QPointF(400, -40));
}

TEST_F(DisplayTest, ANewMoveTakesOverFromWhereTheClipIs) {
    Clip& bar = screen.place("bar");
    Tween tween(screen, bar);
    tween.move_to({400, 0});
    clock.advance(500ms);
    tween.move_to({100, 0});
    clock.advance(500ms);
    // The new move began at 300 and has covered three quarters of the way to 100: 300 - 150 = 150.
    EXPECT_EQ(bar.position(), QPointF(150, 0));

    // Cuts off the move to 100, which had half a second left to run.
    tween.move_to(bar.position());
    clock.advance(1s);
    EXPECT_EQ(bar.position(), QPointF(150, 0));
}

} // namespace
} // namespace zelvane::test
