#pragma once

#include <QHostAddress>
#include <QProcess>

#include "platform/qt/qt_device.h"
#include "tests/window_support/counter.h"
#include "tests/window_support/watched_http.h"

namespace zelvane::test {

/// A loopback address that no other process uses, because the live game's ports are fixed.
QHostAddress own_address();

/// The practice server's program, running for as long as this object lives.
class ServerProcess {
public:
    explicit ServerProcess(const QStringList& options = {});
    ~ServerProcess();
    Q_DISABLE_COPY_MOVE(ServerProcess)

    const QUrl& url() const { return url_; }

private:
    QProcess process_;
    QUrl url_;
};

struct FirstFrame {
    qint64 milliseconds;
    QString complaints;
};

/// Starts the terminal's program, and ends it once it has drawn its first frame.
FirstFrame run_to_first_frame(const QStringList& arguments);

/// One run of the terminal on the real device.
struct RealRun {
    explicit RealRun(const QUrl& base_url);

    QtDevice device;
    WatchedHttp http{device.device().http};
    Counter counter;
};

} // namespace zelvane::test
