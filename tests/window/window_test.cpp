/*
 * Drives the window in simulated time. The clock moves a second at a time, and HTTP replies are
 * awaited after each step, so what one second sets off is answered before the next begins. Feed
 * messages come over sockets, which that wait does not cover, so they are counted and awaited
 * separately.
 */
#include "tests/window/window_test.h"

namespace zelvane::test {

std::unique_ptr<Socket> WatchedSockets::connect(const QString& host, quint16 port,
                                                Socket::Events events) {
    // Each zero byte counts as one message, so a chunk holding two ends and a fragment adds two.
    // The old handler is copied into the capture before the assignment replaces it.
    events.received = [this, received = events.received](const QByteArray& bytes) {
        messages += bytes.count('\0');
        received(bytes);
    };
    return real_.connect(host, port, std::move(events));
}

// RiggedShop precedes Counter among the bases, so the server, clock and connections exist before
// the terminal uses them, and outlive it.
WindowTest::WindowTest()
    : Counter(ports.base_url(), {device.clock, device.random, http, sockets, device.records,
                                 device.secrets, device.speaker, device.system}) {}

void WindowTest::tap(const QString& path) {
    click(path);
    http.await_replies();
    device.clock.advance({});
}

void WindowTest::tap_through(const QStringList& paths) {
    for (const QString& path : paths) {
        tap(path);
        if (path.endsWith("Bar")) {
            pass_seconds(1);
        }
    }
}

void WindowTest::pass_seconds(int seconds) {
    for (int second = 0; second < seconds; ++second) {
        device.clock.advance(std::chrono::seconds(1));
        http.await_replies();
    }
}

void WindowTest::pass_until(const std::function<bool()>& condition) {
    for (int second = 0; !condition(); ++second) {
        // A condition that already holds costs no time. Otherwise this gives up after 101 seconds,
        // longer than a 90-second draw.
        if (second > 100) {
            throw std::runtime_error("A whole draw has passed in vain");
        }
        pass_seconds(1);
    }
}

// The number is a total since the fixture was built, not a count of further messages.
void WindowTest::await_feed_message(qsizetype number) {
    wait_until("the feed", [&] { return sockets.messages >= number; });
}

void WindowTest::log_in() {
    submit_login("agent", password);
    await_screen(2);
    http.await_replies();
}

void WindowTest::enter(const GameScreen& game) {
    log_in();
    tap(game.lobby_button);
    if (!shows_screen(game.screen)) {
        throw std::runtime_error("The game's screen is not drawn");
    }
    if (&game == &live_screen) {
        await_feed_message(1);
    }
}

} // namespace zelvane::test
