#pragma once

#include "tests/bad_day/witness.h"
#include "tests/bad_day/world.h"

namespace zelvane::bad_day {

/// Joins each connection that the terminal makes to the server's draw feed, through the weather.
class FeedLines : public test::FakeSockets {
public:
    FeedLines(World& world, const Witnesses& witnesses) : world_(world), witnesses_(witnesses) {}

    std::unique_ptr<Socket> connect(const QString& host, quint16 port,
                                    Socket::Events events) override;

private:
    struct Line;
    using SharedLine = std::shared_ptr<Line>;

    /// Runs a step later, unless the line has been closed by then.
    void after(Duration delay, const SharedLine& line, std::function<void()> step);
    void greet(const SharedLine& line);
    void poll(const SharedLine& line);
    void send(const SharedLine& line, const QJsonObject& message);
    void write(const SharedLine& line, const QJsonObject& message);
    void flush(const SharedLine& line);
    void lose(Line& line);

    World& world_;
    const Witnesses& witnesses_;
};

} // namespace zelvane::bad_day
