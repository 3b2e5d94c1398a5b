#pragma once

#include <functional>
#include <variant>

#include <QByteArray>
#include <QString>

namespace zelvane {

enum class HttpFailure { network, security };

/// The body of the reply, or why there is none.
using HttpOutcome = std::variant<QByteArray, HttpFailure>;

class Http {
public:
    virtual ~Http() = default;

    /// Posts a form-encoded `body`. The request goes on the wire once at most, whatever happens to
    /// the connection, and `done` runs exactly once, later, from the event loop.
    virtual void post(const QString& url, const QByteArray& body,
                      std::function<void(HttpOutcome)> done) = 0;
};

} // namespace zelvane
