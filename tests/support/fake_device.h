#pragma once

#include <list>
#include <map>
#include <random>

#include <QMap>
#include <QStringList>

#include "platform/device.h"

namespace zelvane::test {

/// Time stands still until a test moves it.
class FakeClock : public Clock {
public:
    QDateTime now() const override;
    Duration elapsed() const override { return elapsed_; }
    void call_at(Duration moment, std::function<void()> task) override;

    /// Runs every task that falls due on the way.
    void advance(Duration span);
    /// Lets time pass with nothing running, as for an application in the background.
    void suspend(Duration span) { elapsed_ += span; }

    /// What `now` was when no time had passed.
    QDateTime epoch{QDate(2026, 3, 5), QTime(10, 0)};

private:
    Duration elapsed_{};
    std::multimap<Duration, std::function<void()>> tasks_;
};

/// Gives the fractions of `script` first, and seeded ones after them.
class FakeRandom : public Random {
public:
    double fraction() override;

    std::list<double> script;
    std::mt19937 engine{1};
};

using Variables = QMap<QString, QString>;

struct Request {
    QString url;
    /// The last part of the URL's path, such as "bet".
    QString operation;
    Variables form;
    std::function<void(HttpOutcome)> done;
};

/// Holds every request until a test ends it.
class FakeHttp : public Http {
public:
    void post(const QString& url, const QByteArray& body,
              std::function<void(HttpOutcome)> done) override;

    /// Oldest first.
    std::list<Request> pending;
};

/// The server's end of a connection.
struct Connection {
    /// Each of these does nothing once the terminal has let go of its end.
    void accept() const;
    void push(const QByteArray& bytes) const;
    void drop() const;

    QString host;
    quint16 port = 0;
    Socket::Events events;
    /// What the terminal has sent.
    QByteArray received;
    bool open = true;
};

class FakeSockets : public Sockets {
public:
    std::unique_ptr<Socket> connect(const QString& host, quint16 port,
                                    Socket::Events events) override;

    std::vector<std::shared_ptr<Connection>> connections;
};

/// Both maps go by "record/key".
class FakeRecords : public Records {
public:
    QString read(const QString& record, const QString& key) const override;
    void write(const QString& record, const QString& key, const QString& value) override;
    void flush(const QString& record) override { flushed.append(record); }

    Variables values;
    QStringList flushed;
};

class FakeSecrets : public Secrets {
public:
    explicit FakeSecrets(Clock& clock) : clock_(clock) {}

    void read(const QString& record, const QString& key,
              std::function<void(QString)> done) override;
    void write(const QString& record, const QString& key, const QString& secret) override;

    Variables values;

private:
    Clock& clock_;
};

/// Notes each clip by its class name, and a stop of all sound as "stop".
class FakeSpeaker : public Speaker {
public:
    void play(Sound sound) override { heard.append(QString::fromUtf8(QByteArrayView(sound.clip))); }
    void stop_all() override { heard.append("stop"); }

    QStringList heard;
};

class FakeSystem : public System {
public:
    void exit_application() override { ++exits; }
    void open_in_browser(const QUrl& url) override { opened.append(url.toString()); }
    void keep_awake() override { awake = true; }

    int exits = 0;
    QStringList opened;
    bool awake = false;
};

struct FakeDevice {
    Device device() { return {clock, random, http, sockets, records, secrets, speaker, system}; }

    FakeClock clock;
    FakeRandom random;
    FakeHttp http;
    FakeSockets sockets;
    FakeRecords records;
    FakeSecrets secrets{clock};
    FakeSpeaker speaker;
    FakeSystem system;
};

} // namespace zelvane::test
