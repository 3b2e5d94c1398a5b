#include "api/client.h"

#include <QLoggingCategory>

#include "display/number_text.h"

namespace zelvane {
namespace {

// Traces name the operation only: forms, replies and URLs hold passwords and the token.
Q_LOGGING_CATEGORY(api_trace, "zelvane.api", QtWarningMsg)

void run(const Handler& handler) {
    if (handler) {
        handler();
    }
}

void deliver(const QString& operation, const HttpOutcome& outcome, const Outcomes& outcomes) {
    const auto* body = std::get_if<QByteArray>(&outcome);
    if (!body) {
        const bool security = std::get<HttpFailure>(outcome) == HttpFailure::security;
        qCDebug(api_trace) << operation << (security ? "security failure" : "network failure");
        run(outcomes.on_failure);
        return;
    }
    try {
        const Value reply = Value::parse(*body);
        if (outcomes.on_reply) {
            outcomes.on_reply(reply);
        }
    } catch (const Unreadable& error) {
        qCDebug(api_trace) << operation << error.what();
        run(outcomes.on_unreadable);
    }
}

} // namespace

Client::Client(QUrl base_url, const Device& device, const Session& session)
    : base_url_(std::move(base_url)),
      http_(device.http),
      random_(device.random),
      session_(session) {}

void Client::post(const QString& operation, const Form& form, Guard guard,
                  Outcomes outcomes) const {
    qCDebug(api_trace) << operation << "sent";
    http_.post(url("/api/" + operation + '?' + query(operation)), encoded(form),
               [operation, guard = std::move(guard),
                outcomes = std::move(outcomes)](const HttpOutcome& outcome) {
                   if (guard()) {
                       deliver(operation, outcome, outcomes);
                   }
               });
}

// The random numbers keep a cache on the way from answering in the server's place.
QString Client::query(const QString& operation) const {
    if (operation == "login") {
        return plain_number(random_.fraction());
    }
    const QString token = "api_token=" + session_.api;
    return operation == "credit" ? token + "&cookie=" + plain_number(random_.fraction()) : token;
}

} // namespace zelvane
