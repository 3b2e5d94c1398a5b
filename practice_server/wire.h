#pragma once

#include <initializer_list>
#include <utility>

#include <QHash>
#include <QJsonObject>
#include <QString>

namespace practice {

/// The variables of a request.
using Form = QHash<QString, QString>;

using Fields = std::initializer_list<std::pair<QString, QJsonValue>>;

/// Decodes a request body.
Form read_form(const QByteArray& body);

/// Adds fields to an object, less those whose key is empty.
QJsonObject with(QJsonObject object, Fields fields);

QJsonObject success(Fields fields = {});

/// Login, start and init carry their reason under `message`, the other operations under `msg`.
QJsonObject refusal(const QString& reason, const QString& key = "msg");

} // namespace practice
