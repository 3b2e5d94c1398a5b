#pragma once

#include <optional>
#include <stdexcept>
#include <vector>

#include <QJsonValue>
#include <QString>

namespace zelvane {

/// A reply is no JSON, or lacks a value that is needed. Whoever passed the reply to a handler
/// catches it, so a handler reads all that it needs before it changes anything.
struct Unreadable : std::runtime_error {
    Unreadable() : std::runtime_error("unreadable reply") {}
};

/// A JSON value from the server. Reaching into it never fails: what is not there is missing.
class Value {
public:
    Value() = default;
    explicit Value(QJsonValue json) : json_(std::move(json)) {}

    /// Reads any JSON text, a bare number or string included. Throws `Unreadable`.
    static Value parse(const QByteArray& text);

    Value operator[](const QString& key) const { return Value(json_[key]); }
    Value at(int index) const { return Value(json_[index]); }

    const QJsonValue& json() const { return json_; }
    bool missing() const { return json_.isUndefined() || json_.isNull(); }

    /// A finite number, sent as a number or as its text.
    std::optional<double> number_if_any() const;
    /// A whole number from 0 to `highest`.
    std::optional<int> whole_up_to(int highest) const;
    /// A text or a number as it was sent; empty for anything else.
    QString text() const;

    // These are for values that are needed, and throw `Unreadable`.
    double number() const;
    QString needed_text() const;
    std::vector<Value> list() const;

    /// The strict tests of a `status`.
    bool is_true() const { return json_ == true; }
    bool is_false() const { return json_ == false; }
    /// The loose ones, under which 1 and 0 do as well.
    bool counts_as_true() const { return is_true() || number_if_any() == 1; }
    bool counts_as_false() const { return is_false() || number_if_any() == 0; }

private:
    QJsonValue json_{QJsonValue::Undefined};
};

/// Unwraps a value that a reply cannot do without.
template <class T>
T needed(std::optional<T> value) {
    if (!value) {
        throw Unreadable();
    }
    return *std::move(value);
}

} // namespace zelvane
