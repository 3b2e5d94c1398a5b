#pragma once

#include <QSemaphore>

#include "platform/qt/mailbox.h"
#include "platform/qt/worker.h"
#include "platform/storage.h"

namespace zelvane {

/// The system's keychain, reached from a thread of its own because finding it blocks. Operations
/// take effect in the order given. QtKeychain has one queue a process, tied to the thread that
/// first uses it, so a process has one `QtSecrets`.
class QtSecrets final : public Secrets {
public:
    QtSecrets() = default;
    /// Gives unfinished writes a moment to reach the keychain.
    ~QtSecrets() override;
    Q_DISABLE_COPY_MOVE(QtSecrets)

    void read(const QString& record, const QString& key,
              std::function<void(QString)> done) override;
    void write(const QString& record, const QString& key, const QString& secret) override;

private:
    int writes_begun_ = 0;
    QSemaphore writes_ended_;
    Mailbox<QString> answers_;
    Worker worker_;
};

} // namespace zelvane
