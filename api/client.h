#pragma once

#include <QUrl>

#include "api/form.h"
#include "api/session.h"
#include "api/value.h"
#include "display/screen.h"
#include "platform/device.h"

namespace zelvane {

/// What to do with each way in which a request can end. One that is left out does nothing.
struct Outcomes {
    std::function<void(const Value& reply)> on_reply;
    /// The reply is no JSON, or `on_reply` has thrown `Unreadable`.
    Handler on_unreadable;
    /// A network failure or a security failure; the two are always handled alike.
    Handler on_failure;
};

/// The envelope of the game server's API: one send is one request, with one outcome.
class Client {
public:
    Client(QUrl base_url, const Device& device, const Session& session);

    /// The scheme and host of the game server, and its port if it has one.
    const QUrl& base_url() const { return base_url_; }

    /// The address of a path on the game server.
    QString url(const QString& path) const { return base_url_.toString() + path; }

    /// Posts an operation. Its outcome is dropped unread unless `guard` holds when it arrives.
    void post(const QString& operation, const Form& form, Guard guard, Outcomes outcomes) const;

private:
    QString query(const QString& operation) const;

    QUrl base_url_;
    Http& http_;
    Random& random_;
    const Session& session_;
};

} // namespace zelvane
