#include "platform/qt/qt_sockets.h"

#include <QNetworkProxy>
#include <QTcpSocket>

namespace zelvane {
namespace {

class QtSocket final : public Socket {
public:
    QtSocket(const QString& host, quint16 port, Events events) {
        on(&QTcpSocket::connected, [this, connected = std::move(events.connected)] {
            // Only an open connection takes these options.
            socket_.setSocketOption(QTcpSocket::LowDelayOption, 1);
            socket_.setSocketOption(QTcpSocket::KeepAliveOption, 1);
            connected();
        });
        on(&QTcpSocket::readyRead, [this, received = std::move(events.received)] {
            if (const QByteArray bytes = socket_.readAll(); !bytes.isEmpty()) {
                received(bytes);
            }
        });
        // A close by the peer is reported as an error too.
        on(&QTcpSocket::errorOccurred, [this, lost = std::move(events.lost)] {
            if (!std::exchange(lost_, true)) {
                lost();
            }
        });
        socket_.setProxy(QNetworkProxy::NoProxy);
        socket_.connectToHost(host, port);
    }

    void send(const QByteArray& bytes) override {
        if (socket_.isWritable()) {
            socket_.write(bytes);
        }
    }

private:
    /// Queued, so that a handler may destroy the socket while none of Qt's code is using it.
    void on(auto signal, auto handler) {
        QObject::connect(&socket_, signal, &socket_, std::move(handler), Qt::QueuedConnection);
    }

    QTcpSocket socket_;
    bool lost_ = false;
};

} // namespace

std::unique_ptr<Socket> QtSockets::connect(const QString& host, quint16 port,
                                           Socket::Events events) {
    return std::make_unique<QtSocket>(host, port, std::move(events));
}

} // namespace zelvane
