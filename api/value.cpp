#include "api/value.h"

#include <cmath>

#include <QJsonArray>
#include <QJsonDocument>

#include "display/number_text.h"

namespace zelvane {

Value Value::parse(const QByteArray& text) {
    // Qt reads only objects and lists, so the text goes inside a list.
    const QByteArray byte_order_mark = "\xEF\xBB\xBF";
    const QByteArray json = text.startsWith(byte_order_mark) ? text.mid(3) : text;
    const QJsonArray wrapper = QJsonDocument::fromJson('[' + json + ']').array();
    if (wrapper.size() != 1) {
        throw Unreadable();
    }
    return Value(wrapper.first());
}

std::optional<double> Value::number_if_any() const {
    bool is_number = json_.isDouble();
    const double number = is_number ? json_.toDouble() : json_.toString().toDouble(&is_number);
    return is_number && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<int> Value::whole_up_to(int highest) const {
    const double number = number_if_any().value_or(-1);
    const bool fits = number >= 0 && number <= highest && number == std::floor(number);
    return fits ? std::optional(static_cast<int>(number)) : std::nullopt;
}

QString Value::text() const {
    // A long ticket id has more digits than a double keeps.
    if (const qint64 whole = json_.toInteger(); whole != 0) {
        return QString::number(whole);
    }
    return json_.isDouble() ? plain_number(json_.toDouble()) : json_.toString();
}

double Value::number() const {
    return needed(number_if_any());
}

QString Value::needed_text() const {
    if (!json_.isString()) {
        throw Unreadable();
    }
    return json_.toString();
}

std::vector<Value> Value::list() const {
    if (!json_.isArray()) {
        throw Unreadable();
    }
    std::vector<Value> values;
    for (const QJsonArray entries = json_.toArray(); const auto& entry : entries) {
        values.emplace_back(entry);
    }
    return values;
}

} // namespace zelvane
