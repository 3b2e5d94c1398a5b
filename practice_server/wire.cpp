/*
 * Decodes form bodies and builds the JSON replies, where success and refusal differ by their
 * status field.
 */
#include "practice_server/wire.h"

#include <QUrl>

namespace practice {

Form read_form(const QByteArray& body) {
    Form form;
    // Pluses and separators are handled before percent decoding, so an encoded one stays part of
    // the text: a+b%2Bc reads as a b+c. A repeated name keeps its last value.
    for (const QByteArray& pair : QByteArray(body).replace('+', ' ').split('&')) {
        if (const qsizetype equals = pair.indexOf('='); equals >= 0) {
            form.insert(QUrl::fromPercentEncoding(pair.first(equals)),
                        QUrl::fromPercentEncoding(pair.sliced(equals + 1)));
        }
    }
    return form;
}

QJsonObject with(QJsonObject object, Fields fields) {
    for (const auto& [key, value] : fields) {
        if (!key.isEmpty()) {
            object.insert(key, value);
        }
    }
    return object;
}

QJsonObject success(Fields fields) {
    return with({{"status", true}}, fields);
}

QJsonObject refusal(const QString& reason, const QString& key) {
    return {{"status", false}, {key, reason}};
}

} // namespace practice
