/*
 * Connects the server to the network: two HTTP servers pass their requests to it as forms, and a
 * TCP server gives each terminal a feed connection. The handlers are set up before any port is
 * opened.
 */
#include "practice_server/program/ports.h"

#include <stdexcept>

#include <QUrlQuery>

#include "practice_server/program/feed_connection.h"

namespace practice {
namespace {

constexpr quint16 feed_port = 8051;
constexpr quint16 board_post_port = 8052;

void listen(QTcpServer& listener, const QHostAddress& host, quint16 port) {
    if (!listener.listen(host, port)) {
        throw std::runtime_error(
            QString("Cannot listen on %1 port %2: %3.")
                .arg(host.toString(), QString::number(port), listener.errorString())
                .toStdString());
    }
}

/// Listens through a QTcpServer, because QHttpServer does not tell why it cannot.
quint16 listen(QHttpServer& http, const QHostAddress& host, quint16 port) {
    // The HTTP server is the parent, so the listener is deleted with it even if listening throws.
    auto* listener = new QTcpServer(&http);
    listen(*listener, host, port);
    http.bind(listener);
    // Asks the listener for its port, because a requested port of 0 is replaced by a free one.
    return listener->serverPort();
}

} // namespace

Ports::Ports(Server& server, const QHostAddress& host, quint16 api_port) {
    api_.route("/api/<arg>", QHttpServerRequest::Method::Post,
               [&server](const QString& operation, const QHttpServerRequest& request) {
                   return server.answer(operation, read_form(request.body()),
                                        request.query().queryItemValue("api_token"));
               });
    board_post_.route("/index", QHttpServerRequest::Method::Post,
                      [&server](const QHttpServerRequest& request) {
                          return server.post_board(read_form(request.body()));
                      });
    QObject::connect(&feed_, &QTcpServer::newConnection, &feed_, [this, &server] {
        // One signal may stand for several waiting connections, so all are taken. Each
        // FeedConnection belongs to its socket, which deletes it.
        while (QTcpSocket* socket = feed_.nextPendingConnection()) {
            new FeedConnection(server, *socket);
        }
    });

    base_url_.setScheme("http");
    base_url_.setHost(host.toString());
    base_url_.setPort(listen(api_, host, api_port));
    listen(feed_, host, feed_port);
    listen(board_post_, host, board_post_port);
}

} // namespace practice
