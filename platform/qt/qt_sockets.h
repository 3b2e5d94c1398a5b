/*
 * Hands out a TCP connection that is already being opened, owned by the caller.
 */
#pragma once

#include "platform/sockets.h"

namespace zelvane {

class QtSockets final : public Sockets {
public:
    std::unique_ptr<Socket> connect(const QString& host, quint16 port,
                                    Socket::Events events) override;
};

} // namespace zelvane
