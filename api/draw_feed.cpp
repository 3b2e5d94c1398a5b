#include "api/draw_feed.h"

#include <QJsonDocument>

namespace zelvane {
namespace {

constexpr quint16 feed_port = 8051;
constexpr qsizetype longest_message = qsizetype{1024} * 1024;

} // namespace

void DrawFeed::connect(Sockets& sockets, const QString& server_ip, const QJsonObject& hello,
                       Events events) {
    events_ = std::move(events);
    const QByteArray greeting = QJsonDocument(hello).toJson(QJsonDocument::Compact) + '\0';
    socket_ = sockets.connect(server_ip, feed_port,
                              {.connected = [this, greeting] { socket_->send(greeting); },
                               .received = [this](const QByteArray& bytes) { receive(bytes); },
                               .lost = [this] { lose(); }});
}

void DrawFeed::receive(const QByteArray& bytes) {
    const QByteArrayList pieces = bytes.split('\0');
    for (qsizetype i = 0; i < pieces.size() && socket_; ++i) {
        unfinished_ += pieces[i];
        if (unfinished_.size() > longest_message) {
            lose();
        } else if (i + 1 < pieces.size()) {
            deliver(std::exchange(unfinished_, {}));
        }
    }
}

void DrawFeed::deliver(const QByteArray& text) const {
    try {
        events_.on_message(Value::parse(text));
    } catch (const Unreadable&) { // NOLINT(bugprone-empty-catch)
        // One bad message is dropped; the next may well be sound.
    }
}

void DrawFeed::lose() {
    close();
    events_.on_lost();
}

} // namespace zelvane
