#pragma once

#include <functional>

#include <QString>

namespace zelvane {

/// Small named key-value records that outlast the run.
class Records {
public:
    virtual ~Records() = default;

    /// The stored text, or an empty one.
    virtual QString read(const QString& record, const QString& key) const = 0;

    /// Reaches storage at the next `flush`, or else by the end of the run.
    virtual void write(const QString& record, const QString& key, const QString& value) = 0;
    virtual void flush(const QString& record) = 0;
};

/// The device's protected storage. Where there is none, nothing is kept.
class Secrets {
public:
    virtual ~Secrets() = default;

    /// Hands the secret, or an empty text, to `done` from the event loop.
    virtual void read(const QString& record, const QString& key,
                      std::function<void(QString)> done) = 0;
    virtual void write(const QString& record, const QString& key, const QString& secret) = 0;
};

} // namespace zelvane
