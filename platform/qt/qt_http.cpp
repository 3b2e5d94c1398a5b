#include "platform/qt/qt_http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace zelvane {
namespace {

constexpr qint64 largest_reply = qint64{16} * 1024 * 1024;

// A request written just as the server closes an idle connection is lost and may not be repeated,
// so a connection is given up well before servers commonly do that (5 seconds).
constexpr int idle_connection_seconds = 2;

/// A request body that can be read only once. When a connection drops, Qt silently sends the
/// request again if it can rewind the body, and a second purchase is a second ticket.
class OneWayBody final : public QIODevice {
public:
    explicit OneWayBody(QByteArray bytes) : rest_(std::move(bytes)) { open(ReadOnly); }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return rest_.size() + QIODevice::bytesAvailable(); }

private:
    qint64 readData(char* data, qint64 room) override {
        if (rest_.isEmpty()) {
            return -1;
        }
        const qint64 count = std::min<qint64>(room, rest_.size());
        std::copy_n(rest_.constData(), count, data);
        rest_.remove(0, count);
        return count;
    }

    qint64 writeData(const char* /*data*/, qint64 /*size*/) override { return -1; }

    QByteArray rest_;
};

QNetworkRequest form_request(const QString& url, qint64 length) {
    using Request = QNetworkRequest;
    Request request{QUrl(url)};
    request.setHeader(Request::ContentTypeHeader, "application/x-www-form-urlencoded");
    request.setHeader(Request::ContentLengthHeader, length);
    // A buffered body could be rewound, and HTTP/2 has ways of its own to repeat a request.
    request.setAttribute(Request::DoNotBufferUploadDataAttribute, true);
    request.setAttribute(Request::Http2AllowedAttribute, false);
    request.setAttribute(Request::RedirectPolicyAttribute, Request::ManualRedirectPolicy);
    request.setAttribute(Request::CookieLoadControlAttribute, Request::Manual);
    request.setAttribute(Request::CookieSaveControlAttribute, Request::Manual);
    request.setAttribute(Request::ConnectionCacheExpiryTimeoutSecondsAttribute,
                         idle_connection_seconds);
    return request;
}

/// A manager queues what exceeds its six connections to a host. Giving each request a manager
/// that has nothing else to do keeps a purchase from waiting behind stalled requests.
QNetworkAccessManager& idle_manager(QObject& home) {
    for (auto* manager : home.findChildren<QNetworkAccessManager*>(Qt::FindDirectChildrenOnly)) {
        if (manager->findChild<QNetworkReply*>() == nullptr) {
            return *manager;
        }
    }
    return *new QNetworkAccessManager(&home);
}

void abort_when_stalled(QNetworkReply* reply, std::chrono::milliseconds patience) {
    auto* timer = new QTimer(reply);
    timer->setTimerType(Qt::PreciseTimer);
    timer->callOnTimeout(reply, &QNetworkReply::abort);
    timer->start(patience);
    const auto restart = qOverload<>(&QTimer::start);
    QObject::connect(reply, &QNetworkReply::uploadProgress, timer, restart);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, timer, restart);
    QObject::connect(reply, &QNetworkReply::readyRead, timer, restart);
}

/// Collects the body as it comes, since only then is the size of a compressed one known.
std::shared_ptr<QByteArray> collect_body(QNetworkReply* reply) {
    auto body = std::make_shared<QByteArray>();
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, body] {
        body->append(reply->read(largest_reply + 1 - body->size()));
        if (body->size() > largest_reply) {
            reply->abort();
        }
    });
    return body;
}

HttpOutcome outcome_of(const QNetworkReply& reply, const QByteArray& body) {
    if (reply.error() == QNetworkReply::SslHandshakeFailedError) {
        return HttpFailure::security;
    }
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply.error() != QNetworkReply::NoError || status / 100 != 2) {
        return HttpFailure::network;
    }
    return body;
}

} // namespace

void QtHttp::post(const QString& url, const QByteArray& body,
                  std::function<void(HttpOutcome)> done) {
    worker_.run([this, url, body, report = outcomes_.expect(std::move(done))] {
        auto* upload = new OneWayBody(body);
        QNetworkReply* reply =
            idle_manager(*worker_.home()).post(form_request(url, body.size()), upload);
        upload->setParent(reply);
        abort_when_stalled(reply, patience_);
        QObject::connect(
            reply, &QNetworkReply::finished, reply,
            [reply, report, received = collect_body(reply)] {
                reply->deleteLater();
                report(outcome_of(*reply, *received));
            },
            Qt::SingleShotConnection);
    });
}

} // namespace zelvane
