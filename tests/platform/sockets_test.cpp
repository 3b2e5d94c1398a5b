/*
 * Checks the socket wrapper against a local TCP server by the list of events it reports. A test
 * connects through the fixture, accepts the other end if it needs one, and settles before it
 * compares, so that surplus events are caught as well as absent ones.
 */
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gmock/gmock.h>

#include "platform/qt/qt_sockets.h"

namespace zelvane {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class RealSocket : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server_.listen(QHostAddress::LocalHost)); }

    /// Notes every event, and destroys the socket from within the one called `fatal`.
    void connect(quint16 port, const std::string& fatal = {}) {
        const auto note = [this, fatal](const std::string& event) {
            if (event == fatal) {
                socket_.reset();
            }
            events_.push_back(event);
        };
        events_.clear();
        // The QtSockets object is gone once this statement ends, so the socket has to live without
        // it.
        socket_ = QtSockets().connect(
            "127.0.0.1", port,
            {.connected = [note] { note("connected"); },
             .received = [note](const QByteArray& bytes) { note(bytes.toStdString()); },
             .lost = [note] { note("lost"); }});
        // Even a quick local connection may report nothing before connect has returned, when
        // socket_ is not yet set.
        EXPECT_THAT(events_, IsEmpty());
    }

    QTcpSocket* accept() {
        EXPECT_TRUE(QTest::qWaitFor([this] { return server_.hasPendingConnections(); }));
        return server_.nextPendingConnection();
    }

    /// Waits for `count` events, and a little longer for any that should not come.
    void settle(size_t count) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return events_.size() >= count; }));
        // The wait above ends at the expected count; only this pause lets an event too many be
        // seen.
        QTest::qWait(50);
    }

    QTcpServer server_;
    std::unique_ptr<Socket> socket_;
    std::vector<std::string> events_;
};

TEST_F(RealSocket, CarriesBytesBothWaysAndReportsTheCloseAfterTheLastOfThem) {
    // The length is given because the message ends in a zero byte, which must survive both ways.
    const QByteArray message("{}\0", 3);
    connect(server_.serverPort());
    QTcpSocket* peer = accept();
    ASSERT_NE(peer, nullptr);
    settle(1);
    socket_->send(message);
    ASSERT_TRUE(QTest::qWaitFor([&] { return peer->bytesAvailable() == message.size(); }));

    peer->write(peer->readAll());
    peer->disconnectFromHost();
    settle(3);
    // Sending after the loss must be harmless and add no event.
    socket_->send("too late");
    settle(3);
    EXPECT_THAT(events_, ElementsAre("connected", message.toStdString(), "lost"));
}

TEST_F(RealSocket, ARefusedConnectionIsLostOnce) {
    // Read before the close, since a closed server has no port.
    const quint16 port = server_.serverPort();
    server_.close();
    connect(port);
    settle(1);
    EXPECT_THAT(events_, ElementsAre("lost"));
}

TEST_F(RealSocket, NoEventFollowsItsDestructionFromWithinAnEvent) {
    std::vector<std::string> expected;
    // The list grows with each round: destruction at "connected" allows that event alone, at
    // "news" the first two, and at "lost" all three. The peer sends and closes each time, so later
    // events would have a cause.
    for (const char* fatal : {"connected", "news", "lost"}) {
        expected.emplace_back(fatal);
        connect(server_.serverPort(), fatal);
        QTcpSocket* peer = accept();
        ASSERT_NE(peer, nullptr);
        peer->write("news");
        peer->disconnectFromHost();
        settle(expected.size());
        EXPECT_THAT(events_, ElementsAreArray(expected));
    }
}

TEST_F(RealSocket, DestructionAbandonsAConnectionThatIsBeingMade) {
    connect(server_.serverPort());
    socket_.reset();
    // Nothing is expected, so this is just the pause in which a stray event could come.
    settle(0);
    EXPECT_THAT(events_, IsEmpty());
}

} // namespace
} // namespace zelvane
