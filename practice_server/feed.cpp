/*
 * Tells a client of the live game when a countdown begins and how its draw ends. `greet` checks
 * the hello and sets the draw number and the phase from the clock. `take_due` then alternates
 * between a countdown's start and that draw's result for as far as the clock has come. Until a
 * greeting succeeds, nothing is due.
 */
#include "practice_server/feed.h"

#include <algorithm>

#include <QJsonArray>

#include "practice_server/draw_operations.h"
#include "practice_server/server.h"

namespace practice {
namespace {

/// A message with the results up to the given draw, newest first.
QJsonObject message(const QString& name, const Table& table, int newest) {
    QJsonArray results;
    for (int age = 0; age < table.game().strip_length; ++age) {
        results.append(table.draw(newest - age).result);
    }
    return {{"messsage", name}, {"historyapk", results}};
}

QJsonObject countdown_message(const QString& name, const Table& table, int draw_number) {
    // The digits go out singly: 472 gives 2, 7 and 4.
    const int last = table.draw(draw_number - 1).result;
    return with(message(name, table, draw_number - 1), {{"last_sing_value", last % 10},
                                                        {"last_doub_value", last / 10 % 10},
                                                        {"last_trip_value", last / 100}});
}

QJsonObject result_message(Table& table, const Draw& draw) {
    return with(with_winnings(message("angle_no", table, draw.number), table, draw),
                {{"value_single", draw.result % 10},
                 {"value_double", draw.result / 10 % 10},
                 {"value_triple", draw.result / 100}});
}

} // namespace

std::optional<QJsonObject> Feed::greet(const QJsonObject& hello) {
    if (hello["hello"] != "initial_start" || hello["api_token"] != server_.token_) {
        return std::nullopt;
    }
    Table& table = server_.table(live_game_id);
    table.schedule(std::min<Duration>(server_.settings_.draw_length, countdown));

    const int running = table.running_draw();
    // Negative in the pause before the countdown. Five seconds ahead of it, a period of 60 seconds
    // would give 55 as the time sent.
    const Duration elapsed = table.now() - (table.time_of(running) - countdown);
    draw_number_ = running;
    counting_ = elapsed >= Duration::zero();
    // Despite its name the key holds the seconds elapsed. In the pause, the last draw's run on.
    return with(countdown_message("initial_start", table, running),
                {{"time_left", whole_seconds(counting_ ? elapsed : elapsed + rhythm.period)}});
}

std::vector<QJsonObject> Feed::take_due() {
    std::vector<QJsonObject> due;
    Table& table = server_.table(live_game_id);
    // Loops because several messages may have come due since the last call; they are returned in
    // the order of their events.
    while (draw_number_) {
        int& number = *draw_number_;
        if (!counting_ && table.now() >= table.time_of(number) - countdown) {
            due.push_back(countdown_message("start_timer", table, number));
            counting_ = true;
        } else if (counting_ && number < table.open_draw()) {
            // The result is that of the old number. The step to the next draw comes with the end
            // of counting, so the next message due is that draw's countdown.
            due.push_back(result_message(table, table.draw(number++)));
            counting_ = false;
        } else {
            break;
        }
    }
    return due;
}

} // namespace practice
