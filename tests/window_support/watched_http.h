#pragma once

#include <QUrl>

#include "platform/http.h"
#include "tests/window_support/waiting.h"

namespace zelvane::test {

/// Passes requests on to a real `Http`, and knows what is under way.
class WatchedHttp : public Http {
public:
    explicit WatchedHttp(Http& real) : real_(real) {}

    void post(const QString& url, const QByteArray& body,
              std::function<void(HttpOutcome)> done) override {
        const QString operation = QUrl(url).fileName();
        last_body[operation] = body;
        ++unanswered_;
        real_.post(url, body, [this, operation, done = std::move(done)](HttpOutcome outcome) {
            --unanswered_;
            on_outcome(operation, outcome);
            done(std::move(outcome));
        });
    }

    /// Waits for every reply, and for those of the requests that the replies lead to.
    void await_replies() const {
        wait_until("the server's replies", [this] { return unanswered_ == 0; });
    }

    /// Sees each outcome just before the terminal does, and may change it.
    std::function<void(const QString& operation, HttpOutcome&)> on_outcome = [](auto&&...) {};
    /// By operation.
    QHash<QString, QByteArray> last_body;

private:
    Http& real_;
    int unanswered_ = 0;
};

} // namespace zelvane::test
