

/*
 * Checks the HTTP client against servers on the local host. Most tests give the raw server an
 * answer, post through the fixture's helper, which waits for the one outcome, and then look at the
 * requests the server has noted. Counting those requests matters as much as the outcome: a bet
 * that is sent again by itself could be placed twice. The server's answer and request list are
 * shared state, so tests with several rounds set or clear them between posts.
 */
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>
#include <sys/socket.h>

#include "platform/qt/qt_http.h"
#include "tests/platform/raw_server.h"

namespace zelvane {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

constexpr qsizetype mebibyte = qsizetype{1024} * 1024;
constexpr int ample_ms = 10'000;
const HttpOutcome network_failure = HttpFailure::network;

// Content-Length is taken from the whole body, so a caller that chops the result gets a reply that
// promises more than it sends.
QByteArray response(const QByteArray& status_and_headers, const QByteArray& body = {}) {
    return "HTTP/1.1 " + status_and_headers +
           "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

auto sends(const QByteArray& bytes) {
    return [bytes](QTcpSocket& peer) { peer.write(bytes); };
}

/// Fails a test in which Qt says anything: its messages could quote a URL with the token in it.
class RealHttp : public testing::Test {
protected:
    void SetUp() override {
        // The handler is global to the process, which is why TearDown has to remove it again.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
            ADD_FAILURE() << qPrintable(message);
        });
    }
    void TearDown() override { qInstallMessageHandler(nullptr); }

    static HttpOutcome post(Http& http, const QString& url, const QByteArray& body = "uid=7") {
        // Shared with the callback, so that an outcome that comes after the wait has run out still
        // has somewhere to go.
        const auto outcome = std::make_shared<std::optional<HttpOutcome>>();
        http.post(url, body, [outcome](const HttpOutcome& result) {
            EXPECT_FALSE(outcome->has_value()) << "a second outcome";
            *outcome = result;
        });
        // The callback must not run before post returns, or callers would be re-entered in the
        // middle of their own work.
        EXPECT_FALSE(outcome->has_value()) << "an outcome from within the call";
        EXPECT_TRUE(QTest::qWaitFor([&] { return outcome->has_value(); }, ample_ms));
        // A wait that ran out gives a text that none of the expected outcomes equals, so the
        // comparison fails as well.
        return outcome->value_or("no outcome");
    }

    RawServer server_;
    QString url_ = server_.url() + "/api/bet?api_token=a+b/c=";
    QtHttp http_;
};

TEST_F(RealHttp, PostsTheFormUnchangedAndHandsBackTheReply) {
    server_.answer = sends(response("200 OK", R"({"status":true})"));
    // Escapes that a second round of encoding or decoding would change, an empty form, and one of
    // more than 100,000 bytes.
    for (const QByteArray& form : {QByteArray("password=a%2Bb%20%26c%3D%2541"), QByteArray(),
                                   "bet_values=" + QByteArray(100'000, '7')}) {
        ASSERT_EQ(post(http_, url_, form), HttpOutcome(R"({"status":true})"));
        const RawServer::Request& request = server_.requests.back();
        EXPECT_THAT(request.head, StartsWith("POST /api/bet?api_token=a+b/c= HTTP/1.1\r\n"));
        EXPECT_THAT(request.head, HasSubstr("Content-Type: application/x-www-form-urlencoded"));
        EXPECT_EQ(request.body, form.toStdString());
    }
    EXPECT_THAT(server_.requests, SizeIs(3));
}

/// The body, whether the connection has served a request before, and whether it ends in a reset.
class DroppedConnection : public RealHttp,
                          public testing::WithParamInterface<std::tuple<const char*, bool, bool>> {
};

// A client may be tempted to repeat a request when a kept connection drops, above all one with an
// empty body. The parameters cover each mix of body, reuse and kind of close.
TEST_P(DroppedConnection, HasCarriedTheRequestExactlyOnce) {
    const auto [body, reused, reset] = GetParam();
    if (reused) {
        server_.answer = sends(response("200 OK", "first"));
        ASSERT_EQ(post(http_, url_), HttpOutcome("first"));
        server_.requests.clear();
    }
    server_.answer = [reset = reset](QTcpSocket& peer) {
        // Lingering for zero seconds makes the close send a reset; with l_onoff at 0 the
        // connection ends in the usual way.
        const linger no_goodbye{.l_onoff = reset ? 1 : 0, .l_linger = 0};
        setsockopt(static_cast<int>(peer.socketDescriptor()), SOL_SOCKET, SO_LINGER, &no_goodbye,
                   sizeof no_goodbye);
        peer.abort();
    };

    EXPECT_EQ(post(http_, url_, body), network_failure);
    // Leaves time for a repeated request to show up before they are counted.
    QTest::qWait(200);
    ASSERT_THAT(server_.requests, SizeIs(1));
    // In the reused case this proves that the request did travel on the connection that had
    // already served one.
    EXPECT_EQ(server_.requests[0].connection, 1);

    server_.answer = sends(response("200 OK", "next"));
    // The client must recover by itself and open a new connection for the next request.
    EXPECT_EQ(post(http_, url_), HttpOutcome("next"));
    EXPECT_THAT(server_.requests, SizeIs(2));
}

INSTANTIATE_TEST_SUITE_P(RealHttp, DroppedConnection,
                         testing::Combine(testing::Values("total_bet=10", ""), testing::Bool(),
                                          testing::Bool()));

TEST_F(RealHttp, ABadAnswerIsANetworkFailureAfterOneRequest) {
    // Each answer is followed by a close. The one cut short promises ten bytes and sends five; the
    // one cut within a chunk announces nine and sends two. The last is small on the wire but
    // unpacks to 17 MiB, past the limit of 16. qCompress puts a four-byte length before its zlib
    // stream, which mid(4) takes off.
    const std::pair<const char*, QByteArray> answers[] = {
        {"server error", response("500 Oops", "{}")},
        {"not found", response("404 Not Found", "{}")},
        {"challenge", response("401 Who\r\nWWW-Authenticate: Basic realm=\"shop\"", "{}")},
        {"redirect", response("302 Found\r\nLocation: /elsewhere", "{}")},
        {"redirect of the body", response("307 Again\r\nLocation: /elsewhere")},
        {"cut short", response("200 OK", "0123456789").chopped(5)},
        {"cut within a chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n9\r\n{}"},
        {"cut within the head", "HTTP/1.1 200 OK\r\nContent-"},
        {"not HTTP", "Welcome to the guest network\r\n\r\n"},
        {"too large", response("200 OK", QByteArray(16 * mebibyte + 1, 'x'))},
        {"too large once unpacked", response("200 OK\r\nContent-Encoding: deflate",
                                             qCompress(QByteArray(17 * mebibyte, 'x')).mid(4))},
    };
    for (const auto& [name, bytes] : answers) {
        SCOPED_TRACE(name);
        server_.requests.clear();
        server_.answer = [&bytes = bytes](QTcpSocket& peer) {
            peer.write(bytes);
            peer.disconnectFromHost();
        };
        // Compared within EXPECT_TRUE, since EXPECT_EQ would print bodies of many megabytes on a
        // failure.
        EXPECT_TRUE(post(http_, url_) == network_failure);
        EXPECT_THAT(server_.requests, SizeIs(1));
    }
}

TEST_F(RealHttp, TakesAReplyOfExactlyTheLargestSize) {
    const QByteArray body(16 * mebibyte, 'x');
    server_.answer = sends(response("200 OK", body));
    EXPECT_TRUE(post(http_, url_) == HttpOutcome(body));
}

TEST_F(RealHttp, AServerThatCannotBeReachedIsANetworkFailure) {
    server_.stop_listening();
    EXPECT_EQ(post(http_, url_), network_failure);
    // A URL that cannot be parsed must give an outcome too, and without a Qt message that quotes
    // it.
    EXPECT_EQ(post(http_, "http://:no port/?api_token=secret"), network_failure);
}

TEST_F(RealHttp, GivesUpOnSilenceButNotOnSlowProgress) {
    // The server's default answer is silence, so the first post can end only by this limit.
    QtHttp impatient(600ms);
    EXPECT_EQ(post(impatient, url_), network_failure);

    server_.answer = [](QTcpSocket& peer) {
        // Sends the head without its ten-byte body. The bytes then come 100 ms apart, one second
        // in all: longer than the 600 ms limit, though no single gap is. The limit must therefore
        // count from the last progress, not from the start.
        peer.write(response("200 OK", "xxxxxxxxxx").chopped(10));
        for (int byte = 1; byte <= 10; ++byte) {
            QTimer::singleShot(byte * 100ms, &peer, [&peer] { peer.write("x"); });
        }
    };
    EXPECT_EQ(post(impatient, url_), HttpOutcome("xxxxxxxxxx"));
    EXPECT_THAT(server_.requests, SizeIs(2));
}

TEST_F(RealHttp, StalledRequestsHoldUpNoOther) {
    // More than the six connections that Qt's network manager opens to one host by default, so a
    // client that kept to that limit would leave the last post waiting.
    constexpr size_t stalled = 8;
    for (size_t count = 0; count < stalled; ++count) {
        http_.post(url_, {}, [](const HttpOutcome&) { ADD_FAILURE() << "nothing was answered"; });
    }
    ASSERT_TRUE(QTest::qWaitFor([this] { return server_.requests.size() == stalled; }, ample_ms));
    server_.answer = sends(response("200 OK", "prompt"));
    EXPECT_EQ(post(http_, url_), HttpOutcome("prompt"));
}

TEST_F(RealHttp, ASelfSignedCertificateIsASecurityFailure) {
    QProcess openssl;
    // With no output file named, the certificate follows the key to standard output, so the one
    // text serves for both below.
    openssl.startCommand(
        "openssl req -x509 -newkey rsa:2048 -nodes -keyout - -subj /CN=shop "
        "-addext subjectAltName=IP:127.0.0.1");
    ASSERT_TRUE(openssl.waitForFinished());
    const QByteArray pem = openssl.readAllStandardOutput();
    QSslConfiguration identity;
    identity.setLocalCertificate(QSslCertificate(pem));
    identity.setPrivateKey(QSslKey(pem, QSsl::Rsa));
    // The server asks for no certificate from the client; the client's own check of the server is
    // what is tested.
    identity.setPeerVerifyMode(QSslSocket::VerifyNone);
    ASSERT_FALSE(identity.localCertificate().isNull() || identity.privateKey().isNull());
    QSslServer impostor;
    impostor.setSslConfiguration(identity);
    ASSERT_TRUE(impostor.listen(QHostAddress::LocalHost));

    EXPECT_EQ(post(http_, QString("https://127.0.0.1:%1/api/login").arg(impostor.serverPort())),
              HttpOutcome(HttpFailure::security));
    while (const QTcpSocket* peer = impostor.nextPendingConnection()) {
        // No decrypted byte may have arrived: the login must not be sent before the certificate is
        // accepted.
        EXPECT_EQ(peer->bytesAvailable(), 0);
    }
}

} // namespace
} // namespace zelvane
