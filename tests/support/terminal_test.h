#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <gmock/gmock.h>

#include "app/game_terminal.h"
#include "display/data_grid.h"
#include "display/text_field.h"
#include "display/wheel.h"
#include "tests/support/fake_device.h"
#include "tests/support/printers.h"

namespace zelvane::test {

/// `base` with the keys of `changes`. A key that is null there is left out.
QJsonObject with(QJsonObject base, const QJsonObject& changes);

/// A whole terminal on a fake device. A test presses placed objects, moves the clock and answers
/// requests, and looks at what is shown and sent.
///
/// Placed objects are named by their paths: "dbl_double_window.point_7".
class TerminalTest : public testing::Test {
protected:
    /// As "agent", with the user id 7 and the token "T0KEN". The lobby's refresh is answered too.
    void log_in(double balance = 1000);

    int screen() const { return terminal.screen_number(); }

    /// Throws, which fails the test, where there is no such object.
    template <class T = Clip>
    T& placed(const QString& path) const {
        return dynamic_cast<T&>(find(path));
    }
    QString text(const QString& path) const { return placed<TextField>(path).text(); }
    QString color(const QString& path) const { return placed<TextField>(path).color(); }
    double state(const QString& path) const { return placed(path).state(); }
    bool visible(const QString& path) const { return placed(path).visible(); }
    double rotation(const QString& path) const { return placed<Wheel>(path).rotation(); }
    Rows rows(const QString& path) const { return placed<DataGrid>(path).rows(); }

    void press(const QString& path) const { placed(path).send(Pointer::press); }
    /// A press and its release.
    void tap(const QString& path) const;
    void right_click(const QString& path) const { placed(path).send(Pointer::secondary_press); }
    void type(const QString& path, const QString& text) const;

    void pass_seconds(int seconds) { device.clock.advance(std::chrono::seconds(seconds)); }
    void pass_frames(int frames);

    /// How many requests of an operation are unanswered.
    int pending(const QString& operation) const;
    /// The oldest of them. Throws where there is none, as do the three that end it.
    const Request& request(const QString& operation) { return *oldest(operation); }
    void answer(const QString& operation, const QJsonObject& reply);
    void answer_text(const QString& operation, const QByteArray& body);
    void fail(const QString& operation, HttpFailure failure = HttpFailure::network);

    /// The sounds since the last call.
    QStringList heard() { return std::exchange(device.speaker.heard, {}); }

    FakeDevice device;
    GameTerminal terminal{QUrl("http://game.test:8080"), device.device()};

private:
    Clip& find(const QString& path) const;
    std::list<Request>::iterator oldest(const QString& operation);
    void end(const QString& operation, const HttpOutcome& outcome);
};

} // namespace zelvane::test
