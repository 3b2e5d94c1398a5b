/*
 * Gathers Qt's log output into one string that a mutex guards, since Qt may call the handler from
 * whichever thread logs; readers get a copy taken under the same lock.
 */
#include "tests/window/traces.h"

#include <mutex>

#include <gmock/gmock.h>

namespace zelvane::test {
namespace {

std::mutex guard;
QString kept;

void keep(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    const std::scoped_lock lock(guard);
    kept += message + '\n';
    if (type != QtDebugMsg && type != QtInfoMsg) {
        ADD_FAILURE() << "Warning: " << message.toStdString();
    }
}

} // namespace

void watch_traces() {
    qInstallMessageHandler(keep);
}

QString traces() {
    const std::scoped_lock lock(guard);
    return kept;
}

} // namespace zelvane::test
