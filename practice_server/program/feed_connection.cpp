/*
 * Joins a feed to a terminal's socket: incoming bytes are cut into hellos for the feed to greet,
 * and a timer polls the feed for messages that have fallen due.
 */
#include "practice_server/program/feed_connection.h"

#include <QJsonDocument>

namespace practice {
namespace {

constexpr std::chrono::milliseconds poll_period{50};
constexpr qsizetype longest_hello = 4096;

} // namespace

FeedConnection::FeedConnection(Server& server, QTcpSocket& socket)
    : QObject(&socket), feed_(server), socket_(socket) {
    connect(&socket, &QTcpSocket::readyRead, this, &FeedConnection::receive);
    connect(&socket, &QTcpSocket::disconnected, &socket, &QObject::deleteLater);
    connect(&poll_, &QTimer::timeout, this, [this] {
        for (const QJsonObject& message : feed_.take_due()) {
            send(message);
        }
    });
    poll_.start(poll_period);
}

void FeedConnection::receive() {
    // The piece after the last zero byte is an unfinished message, or empty, and waits in
    // received_ for more bytes. Only that remainder is held to the length limit below.
    QByteArrayList messages = (received_ + socket_.readAll()).split('\0');
    received_ = messages.takeLast();
    for (const QByteArray& hello : messages) {
        const auto greeting = feed_.greet(QJsonDocument::fromJson(hello).object());
        if (!greeting) {
            socket_.abort();
            return;
        }
        send(*greeting);
    }
    if (received_.size() > longest_hello) {
        socket_.abort();
    }
}

void FeedConnection::send(const QJsonObject& message) {
    socket_.write(QJsonDocument(message).toJson(QJsonDocument::Compact) + '\0');
}

} // namespace practice
