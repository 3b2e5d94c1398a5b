#pragma once

#include <QHttpServer>
#include <QTcpServer>
#include <QUrl>

#include "practice_server/server.h"

namespace practice {

/// Puts a server on its three ports: the API, the draw feed and the board post.
class Ports {
public:
    /// Throws std::runtime_error with one line for the user if a port cannot be had.
    Ports(Server& server, const QHostAddress& host, quint16 api_port);

    const QUrl& base_url() const { return base_url_; }

private:
    QHttpServer api_;
    QHttpServer board_post_;
    QTcpServer feed_;
    QUrl base_url_;
};

} // namespace practice
