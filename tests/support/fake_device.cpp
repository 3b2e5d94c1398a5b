/*
 * Puts a test in control of time, chance, the network and the stores. Requests and connections are
 * recorded with their callbacks, and nothing comes back until the test invokes them or moves the
 * clock. The list of connections shares each Connection with the socket handed out, so the test
 * can still read what was received after the socket is gone.
 */
#include "tests/support/fake_device.h"

namespace zelvane::test {
namespace {

class FakeSocket : public Socket {
public:
    explicit FakeSocket(std::shared_ptr<Connection> connection)
        : connection_(std::move(connection)) {}
    // The Connection outlives this socket in the test's list. Its accept, push and drop check this
    // flag, so no event goes to an owner that has let go.
    ~FakeSocket() override { connection_->open = false; }

    void send(const QByteArray& bytes) override { connection_->received += bytes; }

private:
    std::shared_ptr<Connection> connection_;
};

// As a server reads a form: a plus is a blank.
QString decoded(QByteArray text) {
    // Plus signs go before the percent codes are decoded, so that an encoded plus survives:
    // "1+2%2B3" becomes "1 2+3".
    return QUrl::fromPercentEncoding(text.replace('+', ' '));
}

} // namespace

QDateTime FakeClock::now() const {
    return epoch.addMSecs(std::chrono::floor<std::chrono::milliseconds>(elapsed_).count());
}

void FakeClock::call_at(Duration moment, std::function<void()> task) {
    tasks_.emplace(moment, std::move(task));
}

// Tasks may book further tasks, and those due within the span run in the same call. Advancing by
// 10 from 0 with a task at 4 that books one at 9 runs both, then stops at 10.
void FakeClock::advance(Duration span) {
    const Duration end = elapsed_ + span;
    while (!tasks_.empty() && tasks_.begin()->first <= end) {
        const auto task = tasks_.extract(tasks_.begin());
        // After suspend() a task can be overdue. One due at 5 while 20 have passed runs at 20, so
        // time never goes back.
        elapsed_ = std::max(elapsed_, task.key());
        task.mapped()();
    }
    elapsed_ = end;
}

double FakeRandom::fraction() {
    if (script.empty()) {
        // The divisor is one more than the engine's largest value, which keeps the fraction below
        // 1.
        return static_cast<double>(engine()) / (1.0 + std::mt19937::max());
    }
    const double next = script.front();
    script.pop_front();
    return next;
}

void FakeHttp::post(const QString& url, const QByteArray& body,
                    std::function<void(HttpOutcome)> done) {
    Variables form;
    for (const QByteArray& pair : body.split('&')) {
        // Only the first equals sign splits, so "a=b=c" gives "a" the value "b=c". A pair without
        // one is dropped, and a repeated key keeps its last value.
        if (const qsizetype equals = pair.indexOf('='); equals >= 0) {
            form.insert(decoded(pair.left(equals)), decoded(pair.mid(equals + 1)));
        }
    }
    pending.push_back({url, QUrl(url).fileName(), form, std::move(done)});
}

void Connection::accept() const {
    if (open) {
        events.connected();
    }
}

void Connection::push(const QByteArray& bytes) const {
    if (open) {
        events.received(bytes);
    }
}

void Connection::drop() const {
    if (open) {
        events.lost();
    }
}

std::unique_ptr<Socket> FakeSockets::connect(const QString& host, quint16 port,
                                             Socket::Events events) {
    connections.push_back(std::make_shared<Connection>(Connection{host, port, std::move(events)}));
    return std::make_unique<FakeSocket>(connections.back());
}

QString FakeRecords::read(const QString& record, const QString& key) const {
    return values.value(record + '/' + key);
}

void FakeRecords::write(const QString& record, const QString& key, const QString& value) {
    values.insert(record + '/' + key, value);
}

void FakeSecrets::read(const QString& record, const QString& key,
                       std::function<void(QString)> done) {
    // The secret is looked up now, so a write before the callback runs does not change what it
    // gets.
    clock_.call_after(
        {}, [done = std::move(done), secret = values.value(record + '/' + key)] { done(secret); });
}

void FakeSecrets::write(const QString& record, const QString& key, const QString& secret) {
    values.insert(record + '/' + key, secret);
}

} // namespace zelvane::test
