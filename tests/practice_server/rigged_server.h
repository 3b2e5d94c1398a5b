#pragma once

#include <map>

#include <QJsonDocument>
#include <gmock/gmock.h>

#include "practice_server/server.h"
#include "tests/practice_server/rigged_chance.h"

namespace practice {

using namespace std::chrono_literals;

inline QJsonObject json(const QString& text) {
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

/// Passes for an object that has at least the fields of the JSON text.
MATCHER_P(Has, fields, "") {
    const QJsonObject wanted = json(fields);
    *result_listener << QJsonDocument(arg).toJson(QJsonDocument::Compact).toStdString();
    return !wanted.isEmpty() && std::ranges::all_of(wanted.keys(), [&](const QString& key) {
        return arg[key] == wanted[key];
    });
}

inline auto Accepted() {
    return Has(R"({"status":true})");
}

inline auto Refused() {
    return Has(R"({"status":false})");
}

/// `size` stakes joined by commas, 0 but for the given spots.
inline QString commas(int size, const std::map<int, int>& stakes = {}) {
    QStringList points(size, "0");
    for (const auto& [spot, stake] : stakes) {
        points[spot] = QString::number(stake);
    }
    return points.join(',');
}

inline QString array(int size, const std::map<int, int>& stakes = {}) {
    return '[' + commas(size, stakes) + ']';
}

/// A logged-in agent with 1000 points, a clock that stands at the start of a 90-second draw, and
/// chance that can be rigged.
class RiggedServer : public testing::Test {
protected:
    QJsonObject call(const QString& operation, int game_id, Form form = {}) {
        form["game_id"] = QString::number(game_id);
        return server.answer(operation, form, token);
    }

    void rig(int game_id, int index) { chance_.rig(game_id, index); }
    void pass(Duration time) { now_ = now_.addMSecs(time.count()); }

private:
    QDateTime now_{QDate(2024, 5, 1), QTime(18, 44)};
    RiggedChance chance_;

public:
    Server server{
        {.balance = 1000, .draw_length = 90s}, [this] { return now_; }, std::ref(chance_)};
    QString token = server.answer("login", {{"username", "agent"}, {"password", "practice"}}, {})
                        .value("api_token")
                        .toString();
};

} // namespace practice
