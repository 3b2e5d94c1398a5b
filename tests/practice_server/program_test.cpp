/*
 * Runs the server as a separate process and talks to it over real sockets. The first test reads
 * the HTTP port from the banner, logs in for a token, and uses that token on the HTTP port, the
 * feed on 8051 and the board port 8052. The second starts further processes beside a running
 * server and checks how they give up.
 */
#include <QCoreApplication>
#include <QProcess>
#include <QTcpSocket>
#include <QUrl>

#include "tests/practice_server/rigged_server.h"

namespace practice {
namespace {

/// The server as a process. The feed's ports are fixed, so each test has an address of its own.
class Program : public testing::Test {
protected:
    // Waiting after the kill frees the fixed ports before a later test in the same process can ask
    // for them.
    ~Program() override {
        server.kill();
        server.waitForFinished();
    }

    void start(QProcess& process, const QStringList& arguments) const {
        process.start(PRACTICE_SERVER, QStringList{"--host", host, "--port", "0"} + arguments);
    }

    /// Reads until the bytes end with the given one.
    static QByteArray read_to(QIODevice& device, char last) {
        // The 20 seconds apply to one wait, not to the whole read. On a timeout or a closed
        // connection the bytes so far are returned, and the caller's check fails on them.
        QByteArray bytes;
        while (!bytes.endsWith(last) && device.waitForReadyRead(20000)) {
            bytes += device.readAll();
        }
        return bytes;
    }

    QJsonObject post(int port, const QByteArray& path, const QByteArray& body) const {
        QTcpSocket socket;
        socket.connectToHost(host, port);
        // Nothing waits for the connection here: the socket buffers the request, and the first
        // wait in read_to() completes the connection and sends it.
        socket.write("POST " + path + " HTTP/1.1\r\nHost: practice\r\nContent-Length: " +
                     QByteArray::number(body.size()) + "\r\n\r\n" + body);
        const QByteArray response = read_to(socket, '}');
        return json(response.mid(response.indexOf('{')));
    }

    // QCoreApplication keeps a reference to argc, so argc has to be declared first and outlive it.
    int argc = 0;
    QCoreApplication application{argc, nullptr};
    // The process id fills the low bits of a loopback address: id 4660 is 0x1234 and gives
    // 127.128.18.52.
    const QString host = QHostAddress(0x7F800000 + QCoreApplication::applicationPid()).toString();
    QProcess server;
};

TEST_F(Program, ServesItsThreePorts) {
    start(server, {"--user", "ann", "--password", "a+b &c=%41", "--balance", "250",
                   "--draw-seconds", "10"});
    const QString banner = QString(read_to(server, '\n')).section('\n', 0, 0);
    ASSERT_THAT(banner.toStdString(),
                testing::StartsWith("Practice server: http://" + host.toStdString()));
    const int port = banner.section(':', -1).toInt();

    const QJsonObject login =
        post(port, "/api/login?0.25", "username=ann&password=a%2Bb+%26c%3D%2541");
    // The form must be decoded exactly once: "+" is a space, "%2B" a plus, and "%2541" becomes
    // "%41", not "A".
    ASSERT_THAT(login, Has(R"({"status":true, "credit":250})"));
    const QByteArray token = login["api_token"].toString().toUtf8();
    EXPECT_THAT(post(port, "/api/credit?api_token=" + token + "&cookie=0.5", ""), Accepted());

    QTcpSocket feed;
    feed.connectToHost(host, 8051);
    feed.write(R"({"hello":"initial_start", "dev":"2", "api_token":")" + token + "\"}" + '\0');
    // A zero byte ends a feed message and is cut off before parsing. A 10-second draw joins the
    // 90-second count at 80.
    EXPECT_THAT(json(read_to(feed, '\0').chopped(1)), Has(R"({"time_left":80})"));
    const QByteArray board = R"({"hello":"values", "total_bet":0, "api_token":")" + token + "\"}";
    EXPECT_THAT(post(8052, "/index", "test1=" + board.toPercentEncoding()), Accepted());
    EXPECT_THAT(json(read_to(feed, '\0').chopped(1)), Has(R"({"messsage":"angle_no"})"));
}

TEST_F(Program, EndsWithOneLineOnABadOptionOrABusyPort) {
    start(server, {});
    // The banner shows that the first server is up, so the empty argument list below must fail on
    // the busy port 8051.
    read_to(server, '\n');
    const std::pair<QStringList, const char*> faults[] = {
        {{}, "8051"},
        {{"--host", "0.0.0.0"}, "--host"},
        {{"--port", "70000"}, "--port"},
        {{"--balance", "nan"}, "--balance"},
        {{"--draw-seconds", "3"}, "--draw-seconds"},
        {{"--seed", "x"}, "--seed"},
        {{"--colour"}, "colour"},
    };
    for (const auto& [arguments, culprit] : faults) {
        QProcess second;
        start(second, arguments);
        ASSERT_TRUE(second.waitForFinished()) << culprit;
        const QByteArray complaint = second.readAllStandardError();
        EXPECT_EQ(second.exitCode(), 1) << culprit;
        EXPECT_THAT(complaint.toStdString(), testing::HasSubstr(culprit));
        EXPECT_EQ(complaint.count('\n'), 1) << culprit;
        EXPECT_TRUE(second.readAllStandardOutput().isEmpty()) << culprit;
    }
}

} // namespace
} // namespace practice
