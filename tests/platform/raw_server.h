/*
 * Listens on a free local port, collects each request until it is complete, notes it with the
 * number of its connection, and then hands the socket to the test's answer. The default answer
 * sends nothing, which leaves the client waiting.
 */
#pragma once

#include <functional>
#include <vector>

#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

namespace zelvane {

/// Reads HTTP requests off real sockets and leaves every byte of the answer to the test.
class RawServer {
public:
    struct Request {
        std::string head;
        std::string body;
        int connection;
    };

    RawServer() {
        QObject::connect(&listener_, &QTcpServer::newConnection, [this] {
            // The number is taken once per connection and copied into its handler, so requests on
            // a kept connection share it.
            while (QTcpSocket* peer = listener_.nextPendingConnection()) {
                QObject::connect(peer, &QTcpSocket::readyRead,
                                 [this, peer, number = ++connections_] { read(*peer, number); });
            }
        });
        listener_.listen(QHostAddress::LocalHost);
    }

    QString url() const { return QString("http://127.0.0.1:%1").arg(listener_.serverPort()); }
    void stop_listening() { listener_.close(); }

    std::function<void(QTcpSocket&)> answer = [](QTcpSocket&) {};
    std::vector<Request> requests;

private:
    void read(QTcpSocket& peer, int connection) {
        static const QRegularExpression length_header("Content-Length: (\\d+)");
        // Only peeks, so a request that comes in pieces stays in the buffer until the next
        // readyRead. Without a Content-Length the body counts as empty.
        const QByteArray bytes = peer.peek(peer.bytesAvailable());
        const qsizetype head_end = bytes.indexOf("\r\n\r\n");
        const qsizetype body_start = head_end + 4;
        const int length = length_header.match(bytes).captured(1).toInt();
        if (head_end >= 0 && bytes.size() >= body_start + length) {
            // Braces evaluate from left to right, so the head is read off before the body.
            requests.push_back(
                {peer.read(body_start).toStdString(), peer.read(length).toStdString(), connection});
            answer(peer);
        }
    }

    QTcpServer listener_;
    int connections_ = 0;
};

} // namespace zelvane
