/*
 * Turns a test's steps into pointer events, clock moves and server replies. Objects are looked up
 * by path from the screen on show at that moment, and replies go to the oldest waiting request of
 * an operation. The answers and failures all pass through end(), and a missing object or request
 * throws.
 */
#include "tests/support/terminal_test.h"

#include <QJsonDocument>

#include "display/timer.h"

namespace zelvane::test {

QJsonObject with(QJsonObject base, const QJsonObject& changes) {
    for (const QString& key : changes.keys()) {
        // Inserting an undefined value removes the key from a QJsonObject, so a null among the
        // changes deletes and is never stored.
        base.insert(key, changes[key].isNull() ? QJsonValue::Undefined : changes[key]);
    }
    return base;
}

void TerminalTest::log_in(double balance) {
    type("username_txt", "agent");
    type("password_txt", "secret");
    tap("submit_btn");
    const QJsonObject credit{{"status", true}, {"credit", balance}};
    // The order matters: the credit answer throws unless the terminal has asked for its credit by
    // then.
    answer("login", with(credit, {{"version", "1.6"}, {"uid", 7}, {"api_token", "T0KEN"}}));
    answer("credit", credit);
}

void TerminalTest::tap(const QString& path) const {
    // Looked up once, so the click goes to the object that was pressed even if the press changes
    // the screen.
    Clip& clip = placed(path);
    clip.send(Pointer::press);
    clip.send(Pointer::click);
}

void TerminalTest::type(const QString& path, const QString& text) const {
    placed<TextField>(path).set_text(text);
}

void TerminalTest::pass_frames(int frames) {
    device.clock.advance(frames * frame_period);
}

int TerminalTest::pending(const QString& operation) const {
    return static_cast<int>(
        std::ranges::count(device.http.pending, operation, &Request::operation));
}

void TerminalTest::answer(const QString& operation, const QJsonObject& reply) {
    end(operation, QJsonDocument(reply).toJson());
}

void TerminalTest::answer_text(const QString& operation, const QByteArray& body) {
    end(operation, body);
}

void TerminalTest::fail(const QString& operation, HttpFailure failure) {
    end(operation, failure);
}

Clip& TerminalTest::find(const QString& path) const {
    Clip* clip = terminal.screen();
    for (const QString& name : path.split('.')) {
        clip = clip->child(name);
        if (!clip) {
            throw std::out_of_range("no placed object " + path.toStdString());
        }
    }
    return *clip;
}

std::list<Request>::iterator TerminalTest::oldest(const QString& operation) {
    // Posts are appended, so the first match is the oldest.
    const auto found = std::ranges::find(device.http.pending, operation, &Request::operation);
    if (found == device.http.pending.end()) {
        throw std::out_of_range("no unanswered request " + operation.toStdString());
    }
    return found;
}

void TerminalTest::end(const QString& operation, const HttpOutcome& outcome) {
    const auto found = oldest(operation);
    // The callback is moved out and the request erased before the call. The callback may post the
    // same operation again, and pending() then counts only the new request.
    const auto done = std::move(found->done);
    device.http.pending.erase(found);
    done(outcome);
}

} // namespace zelvane::test
