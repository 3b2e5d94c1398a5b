#pragma once

#include <QJsonObject>

#include "api/value.h"
#include "display/clip.h"
#include "platform/sockets.h"

namespace zelvane {

/// The live game's connection: JSON texts, each ended by a zero byte. It is never reopened.
class DrawFeed {
public:
    struct Events {
        /// May throw `Unreadable`, which drops the message, and may close the feed.
        std::function<void(const Value& message)> on_message;
        Handler on_lost;
    };

    /// Connects to the game server's host, and sends `hello` once the connection stands.
    void connect(Sockets& sockets, const QString& server_ip, const QJsonObject& hello,
                 Events events);

    /// Closes the connection, or abandons it while it is still being made.
    void close() { socket_.reset(); }

private:
    void receive(const QByteArray& bytes);
    void deliver(const QByteArray& text) const;
    void lose();

    std::unique_ptr<Socket> socket_;
    Events events_;
    QByteArray unfinished_;
};

} // namespace zelvane
