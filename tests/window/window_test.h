#pragma once

#include <gmock/gmock.h>

#include "practice_server/program/ports.h"
#include "tests/practice_server/rigged_chance.h"
#include "tests/support/fake_device.h"
#include "tests/support/printers.h"
#include "tests/window_support/game_screens.h"
#include "tests/window_support/real_shop.h"

namespace zelvane::test {

/// Real connections that count the messages which have come in.
class WatchedSockets : public Sockets {
public:
    std::unique_ptr<Socket> connect(const QString& host, quint16 port,
                                    Socket::Events events) override;

    qsizetype messages = 0;

private:
    QtSockets real_;
};

/// A practice server on real sockets, and a device whose clock it shares. Time stands still until
/// a test moves it, so no deadline passes because the machine is busy.
struct RiggedShop {
    static constexpr auto password = "a+b &c=%41";

    FakeDevice device;
    practice::RiggedChance chance;
    practice::Server server{{.password = password, .balance = 1000},
                            [this] { return device.clock.now(); },
                            std::ref(chance)};
    practice::Ports ports{server, own_address(), 0};
    QtHttp real_http;
    WatchedHttp http{real_http};
    WatchedSockets sockets;
};

/// The real window on its login screen. The agent has 1000 points, draws last 90 seconds, and the
/// first of them has just begun, at 10:00 on 5 March 2026.
class WindowTest : public testing::Test, protected RiggedShop, protected Counter {
protected:
    WindowTest();

    /// Clicks, and waits for the replies to what that has sent.
    void tap(const QString& path);
    /// Taps each in turn, and leaves the boards the time to slide.
    void tap_through(const QStringList& paths);

    /// Every reply comes before the next second does.
    void pass_seconds(int seconds);
    void pass_until(const std::function<bool()>& condition);
    void await_feed_message(qsizetype number);

    void log_in();
    /// From the login screen into the game, with betting open.
    void enter(const GameScreen& game);

    double number(const QString& path) const { return text(path).toDouble(); }
};

/// A test that runs for each row of a table whose rows have a `game`.
template <class Row>
class GameTableTest : public WindowTest, public testing::WithParamInterface<Row> {
protected:
    void SetUp() override { enter(game); }

    const Row& row = this->GetParam();
    const GameScreen& game = *row.game;
};

inline constexpr auto game_name = [](const auto& info) { return info.param.game->name; };

} // namespace zelvane::test
