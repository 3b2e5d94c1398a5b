#pragma once

#include <QJsonDocument>

#include "tests/rules/digit_game_test.h"

namespace zelvane::test {

/// Plays the live game, as its server and its draw feed.
class LiveTest : public DigitGameTest<TerminalTest> {
protected:
    LiveTest() : DigitGameTest("") {}

    static constexpr int spin_frames = 151;

    static QJsonObject start_timer() {
        return {{"messsage", "start_timer"},
                {"last_trip_value", 1},
                {"last_doub_value", 2},
                {"last_sing_value", 3},
                {"historyapk", QJsonArray{123}}};
    }
    static QJsonObject initial_start(int seconds_left) {
        return with(start_timer(),
                    {{"messsage", "initial_start"}, {"time_left", 90 - seconds_left}});
    }
    /// The result 507, with all of the win on the triples.
    static QJsonObject angle_no(double win = 0) {
        return {{"messsage", "angle_no"}, {"value_triple", 5},
                {"value_double", 0},      {"value_single", 7},
                {"winamount", win},       {"triple_center_position", 2},
                {"singleWin", 0},         {"doubleWin", 0},
                {"tripleWin", win},       {"historyapk", QJsonArray{507, 123}}};
    }
    static QByteArray framed(const QJsonObject& message) {
        return QJsonDocument(message).toJson() + '\0';
    }

    const Connection& feed() const { return *device.sockets.connections.back(); }
    void push(const QJsonObject& message) const { feed().push(framed(message)); }
    void answer_init(double credit = 1000, int play_id = 77) {
        answer("init", {{"status", true}, {"credit", credit}, {"play_id", play_id}});
    }

    /// Shows the screen and accepts its connection. The server has not spoken yet.
    void arrive() {
        if (screen() == 1) {
            log_in();
        }
        tap("pelmo_TripleChance");
        feed().accept();
        heard();
    }
    void enter(double balance = 1000, int seconds_left = 20) {
        arrive();
        answer_init(balance);
        push(initial_start(seconds_left));
        heard();
    }
    /// Brings the result, and counts down until the wheels start.
    void start_spin(const QJsonObject& result = angle_no()) {
        push(result);
        pass_seconds(1);
        for (int second = 0; second < 90 && countdown() != "00"; ++second) {
            pass_seconds(1);
        }
    }
    /// The init call at its end is left unanswered.
    void play_draw(const QJsonObject& result = angle_no()) {
        start_spin(result);
        pass_frames(spin_frames);
    }

    /// The object of the oldest board post, which is then answered.
    QJsonObject take_post() {
        const QString json = request("index").form["test1"];
        answer_text("index", "ok");
        return QJsonDocument::fromJson(json.toUtf8()).object();
    }

    QString countdown() const { return text("tripple_time_txt"); }
    bool betting_open() const { return placed(spot("3")).armed(); }
    /// The network-error popup's text, while it is shown.
    QString popup() const { return visible("network_error") ? text("network_error.msg") : ""; }

    /// The board buttons that are armed. Each must look as it acts.
    QString armed_buttons() const {
        QStringList armed;
        for (const QString name : {"previous", "clear", "remove", "double", "info"}) {
            const Clip& button =
                placed((name == "previous" ? "tripple90_" : "triple90_") + name + "_btn");
            EXPECT_EQ(button.state(), button.armed() ? 2 : 1) << name.toStdString();
            if (button.armed()) {
                armed.append(name);
            }
        }
        return armed.join(' ');
    }

    /// The three bars' "Bet" or "Win" figures, with a star on those that are lit.
    QString bar_figures(const QString& figure) const {
        QStringList shown;
        for (const QString kind : {"single", "double", "triple"}) {
            const QString path = kind + "Bar." + kind + figure;
            shown.append(text(path + ".txt") + (state(path) == 2 ? "*" : ""));
        }
        return shown.join(' ');
    }
};

} // namespace zelvane::test
