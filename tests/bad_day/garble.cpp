/*
 * Damages JSON messages, with every choice left to the dice. `garbled` swaps the whole text, cuts
 * it off, or harms one or more values. `harmed` goes down through lists and objects, and at each
 * level may stop and put in an odd value instead.
 */
#include "tests/bad_day/garble.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace zelvane::bad_day {
namespace {

QJsonValue odd_value(Dice& dice) {
    static const QJsonArray values = QJsonDocument::fromJson(R"([
        0, 1, -1, 5, 11, 52, 89, 100, 1000, 0.5, 7.25, -0.001, 1e-9, -300, 2147483648, -2147483649,
        9223372036854775807, 1e21, 1.7e308, -1.7e308, "", "7", "-0", "1e999", "NaN", "Infinity",
        "wait", "-", "12-", "%1", "<b>x</b>", true, false, null, [], [[]], [null], {}, {"a": 1}
    ])")
                                         .array();
    return dice.one_of(values);
}

QJsonValue harmed(const QJsonValue& value, Dice& dice);

QJsonArray harmed_list(QJsonArray list, Dice& dice) {
    // The list must not be empty, since there would be no place to draw; `harmed` sees to that.
    const qsizetype place = dice.below(list.size());
    if (dice.chance(0.6)) {
        list[place] = harmed(list[place], dice);
    } else if (dice.chance(0.7)) {
        // Cuts the list before the chosen place, so place 0 empties it.
        list = QJsonArray::fromVariantList(list.toVariantList().first(place));
    } else {
        list = QJsonArray::fromVariantList(list.toVariantList() + list.toVariantList());
    }
    return list;
}

QJsonObject harmed_object(QJsonObject object, Dice& dice) {
    if (!object.isEmpty()) {
        const QString key = dice.one_of(object.keys());
        // Inserting an undefined value removes the key.
        object.insert(key, dice.chance(0.2) ? QJsonValue::Undefined : harmed(object[key], dice));
    }
    return object;
}

QJsonValue harmed(const QJsonValue& value, Dice& dice) {
    if (dice.chance(0.3)) {
        return odd_value(dice);
    }
    // Anything but a list gives an empty array here. An empty list also passes on, and ends up as
    // an odd value or as 0 plus a shift.
    if (!value.toArray().isEmpty()) {
        return harmed_list(value.toArray(), dice);
    }
    if (value.isObject()) {
        return harmed_object(value.toObject(), dice);
    }
    if (value.isString()) {
        // Keeps anything from nothing to the whole string, so the harm may change nothing.
        return value.toString().left(dice.below(value.toString().size() + 1));
    }
    return dice.chance(0.5) ? odd_value(dice)
                            : value.toDouble() + dice.one_of(std::array{-9.0, 0.5, 9.0, 25.0});
}

} // namespace

QByteArray json_text(const QJsonObject& message) {
    return QJsonDocument(message).toJson(QJsonDocument::Compact);
}

QByteArray garbled(const QJsonObject& message, Dice& dice) {
    static const QByteArrayList other_texts{
        "",         "<html>Sign in to Wi-Fi</html>", "null", "7", "[]", "{}", "\"wait\"", "1,2",
        "\xFF\xFE{"};
    if (dice.chance(0.1)) {
        return dice.one_of(other_texts);
    }
    if (dice.chance(0.05)) {
        const QByteArray whole = json_text(message);
        // At least the closing brace is lost.
        return whole.left(dice.below(whole.size()));
    }
    QJsonObject result = message;
    if (message.contains("credit") && dice.chance(0.2)) {
        result["credit"] = dice.one_of(QJsonArray{-0.001, "-0", 1e21, 1e-9, "nan", "inf", "1e999"});
        return json_text(result);
    }
    // Harms once at least. Each further round has a chance of 0.4 and may hit what is harmed
    // already.
    do {
        result = harmed_object(result, dice);
    } while (dice.chance(0.4));
    return json_text(result);
}

} // namespace zelvane::bad_day
