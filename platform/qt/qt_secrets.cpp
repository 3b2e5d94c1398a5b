#include "platform/qt/qt_secrets.h"

#include <qt6keychain/keychain.h>

namespace zelvane {
namespace {

// A locked keyring may wait for its user for ever; the exit does not.
constexpr int exit_patience_ms = 3000;

/// Jobs queue up in the order of their start, and delete themselves when they have finished.
void start(QKeychain::Job* job, const QString& key, std::function<void()> finished) {
    job->setKey(key);
    job->setInsecureFallback(false);
    QObject::connect(job, &QKeychain::Job::finished, job, std::move(finished));
    job->start();
}

} // namespace

QtSecrets::~QtSecrets() {
    writes_ended_.tryAcquire(writes_begun_, exit_patience_ms);
}

void QtSecrets::read(const QString& record, const QString& key, std::function<void(QString)> done) {
    worker_.run([record, key, answer = answers_.expect(std::move(done))] {
        auto* job = new QKeychain::ReadPasswordJob(record);
        start(job, key, [job, answer] {
            answer(job->error() == QKeychain::NoError ? job->textData() : QString());
        });
    });
}

void QtSecrets::write(const QString& record, const QString& key, const QString& secret) {
    ++writes_begun_;
    worker_.run([this, record, key, secret] {
        auto* job = new QKeychain::WritePasswordJob(record);
        job->setTextData(secret);
        start(job, key, [this] { writes_ended_.release(); });
    });
}

} // namespace zelvane
