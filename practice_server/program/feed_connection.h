#pragma once

#include <QTcpSocket>
#include <QTimer>

#include "practice_server/feed.h"

namespace practice {

/// Carries a feed over a socket, as JSON objects that each end in a zero byte. The socket owns it,
/// and both go when the terminal hangs up.
class FeedConnection : public QObject {
public:
    FeedConnection(Server& server, QTcpSocket& socket);

private:
    void receive();
    void send(const QJsonObject& message);

    Feed feed_;
    QTcpSocket& socket_;
    QByteArray received_;
    QTimer poll_;
};

} // namespace practice
