#pragma once

#include <chrono>

#include "platform/http.h"
#include "platform/qt/mailbox.h"
#include "platform/qt/worker.h"

namespace zelvane {

/// Posts from a thread of its own: looking for a proxy and loading certificates both block.
///
/// An error status, a redirect and an oversized reply are network failures, and so is a request
/// that makes no progress for as long as `patience`. A failed TLS handshake, as over a certificate
/// that is not trusted, is a security failure.
class QtHttp final : public Http {
public:
    explicit QtHttp(std::chrono::milliseconds patience = std::chrono::seconds(15))
        : patience_(patience) {}

    void post(const QString& url, const QByteArray& body,
              std::function<void(HttpOutcome)> done) override;

private:
    std::chrono::milliseconds patience_;
    Mailbox<HttpOutcome> outcomes_;
    Worker worker_;
};

} // namespace zelvane
