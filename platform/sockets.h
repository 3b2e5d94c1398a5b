#pragma once

#include <functional>
#include <memory>

#include <QByteArray>
#include <QString>

namespace zelvane {

/// One TCP connection. Destroying it, also from within one of its events, closes or abandons the
/// connection, and no event follows.
class Socket {
public:
    struct Events {
        std::function<void()> connected;
        std::function<void(const QByteArray&)> received;
        /// The connection could not be made, has failed, or was closed by the peer. Comes once.
        std::function<void()> lost;
    };

    virtual ~Socket() = default;
    virtual void send(const QByteArray& bytes) = 0;
};

class Sockets {
public:
    virtual ~Sockets() = default;

    /// Starts to connect. Events come from the event loop, never from within this call.
    virtual std::unique_ptr<Socket> connect(const QString& host, quint16 port,
                                            Socket::Events events) = 0;
};

} // namespace zelvane
