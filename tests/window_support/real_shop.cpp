/*
 * Runs the practice server and the terminal as child processes, and can also put a terminal on the
 * real device inside the test's own process. A child's output tells when it is ready, and the
 * event loop keeps running during the wait.
 */
#include "tests/window_support/real_shop.h"

#include <QCoreApplication>

namespace zelvane::test {
namespace {

Device with_http(const Device& real, Http& http) {
    return {real.clock,   real.random,  http,         real.sockets,
            real.records, real.secrets, real.speaker, real.system};
}

} // namespace

QHostAddress own_address() {
    // A process id below 0x800000 leaves the top byte at 0x7F, which marks loopback, and gives
    // processes running side by side different addresses.
    return QHostAddress(0x7F800000 + QCoreApplication::applicationPid());
}

ServerProcess::ServerProcess(const QStringList& options) {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(PRACTICE_SERVER,
                   QStringList{"--host", own_address().toString(), "--port", "0"} + options);
    wait_until("the practice server", [this] { return process_.canReadLine(); });
    url_ = QString(process_.readLine()).trimmed().section(' ', -1);
}

ServerProcess::~ServerProcess() {
    process_.kill();
    process_.waitForFinished();
}

FirstFrame run_to_first_frame(const QStringList& arguments) {
    const QString timing = "qt.scenegraph.time.renderloop";
    QProcess program;
    program.setEnvironment(QProcess::systemEnvironment() << "QT_LOGGING_RULES=" + timing + "=true");
    QElapsedTimer age;
    age.start();
    program.start(TERMINAL_PROGRAM, arguments);
    QString said;
    wait_until("the first frame", [&] {
        said += program.readAllStandardError();
        // A program that ends early also stops the wait, and all it said becomes the complaint.
        // Otherwise only what came before the first timing message counts.
        return said.contains(timing) || program.state() == QProcess::NotRunning;
    });
    const qint64 taken = age.elapsed();
    program.kill();
    program.waitForFinished();
    return {taken, said.contains(timing) ? said.section(timing, 0, 0) : "It has ended. " + said};
}

RealRun::RealRun(const QUrl& base_url) : counter(base_url, with_http(device.device(), http)) {}

} // namespace zelvane::test
