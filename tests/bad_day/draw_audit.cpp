/*
 * Works out from the replies when the running draw should close and end, and faults a betting lamp
 * or a ticket that disagrees. A start reply sets the two moments, and a time reply may correct
 * them. Each look then compares the screen with the clock, the purchase under way and the calls
 * still pending.
 */
#include "tests/bad_day/draw_audit.h"

#include <cmath>

namespace zelvane::bad_day {
namespace {

constexpr int win_call_second = 5;
/// Longer than any spin, and than the wait before a win call is repeated.
constexpr Duration longest_lull = 5s;

double number_in(const Exchange& exchange, const char* key) {
    const double number = exchange.received[key].toVariant().toDouble();
    // A NaN, as from the text "nan", would pass the clamp in `count_from` and reach its cast to
    // int.
    return std::isfinite(number) ? number : 0;
}

} // namespace

void DrawAudit::sent(const Exchange& exchange) {
    if (exchange.operation == "bet") {
        check_ticket();
        buying_ = true;
    } else if ((exchange.operation == "start" || exchange.operation == "win") &&
               view_.awaits(exchange)) {
        calls_.insert(exchange.number);
    }
}

void DrawAudit::check_ticket() {
    // A ticket at the very moment of closing is allowed while more than 5 seconds are left.
    const bool auto_buy = world_.now() == closes_ && remaining() > win_call_second;
    if (world_.now() >= closes_ && !auto_buy) {
        fault(QString("a ticket is sent with %1 seconds left").arg(remaining()));
    }
}

// A reply that the terminal cannot use ends the visit, so what is read from it here is not used.
void DrawAudit::ending(const Exchange& exchange) {
    // Runs before the check of the screen, so that a call whose screen has been left does not stay
    // in the set and put off the hang check.
    if (calls_.erase(exchange.number) > 0) {
        last_call_ended_ = world_.now();
    }
    if (!view_.awaits(exchange)) {
        return;
    }
    if (exchange.operation == "bet") {
        buying_ = false;
    } else if (exchange.operation == "start") {
        start(exchange);
    } else if (exchange.operation == "time" && exchange.received.contains("seconds")) {
        resync(*view_.ticket_game(), number_in(exchange, "seconds"));
    }
}

void DrawAudit::start(const Exchange& exchange) {
    const auto asked_for = [&](const Layout& layout) {
        return layout.ticket_game && exchange.form["game_id"] == layout.ticket_game->game_id;
    };
    const test::GameCase& game = *std::ranges::find_if(layouts, asked_for)->ticket_game;
    if (exchange.from_lobby) {
        calls_.clear();
        buying_ = false;
    }
    draw_length_ = number_in(exchange, "game_time");
    // Reopens betting, because `count_from` leaves a closing moment that has passed as it is.
    closes_ = Duration::max();
    count_from(draw_length_ - number_in(exchange, game.elapsed_key), game);
}

void DrawAudit::resync(const test::GameCase& game, double elapsed) {
    const double on_server = std::floor(draw_length_ - elapsed);
    const int lead = &game == &test::ten_number_game ? 1 : 0;
    // With 90 seconds and 30.4 elapsed, the server has 59 left. That replaces a count of 59 or
    // more, but the ten-number game, with its lead of 1, needs at least 60.
    if (remaining() > 0 && on_server + lead <= static_cast<double>(remaining())) {
        count_from(on_server, game);
    }
}

void DrawAudit::count_from(double seconds, const test::GameCase& game) {
    ends_ = world_.now() + static_cast<int>(std::clamp(seconds, 0.0, 1e9)) * 1s;
    if (closes_ > world_.now()) {
        // Not earlier than now, so a late correction closes betting at this very moment.
        closes_ = std::max<Duration>(world_.now(), ends_ - game.closing_second * 1s);
    }
}

qint64 DrawAudit::remaining() const {
    return std::chrono::ceil<std::chrono::seconds>(ends_ - world_.now()).count();
}

void DrawAudit::look() {
    if (!view_.ticket_game()) {
        return;
    }
    const bool open = view_.screen().child("betting_lamp")->state() == 2;
    if (open != (world_.now() < closes_ && !buying_)) {
        fault(QString("betting is %1 with %2 seconds left")
                  .arg(open ? "open" : "closed")
                  .arg(remaining()));
    }
    if (calls_.empty() && world_.now() > std::max(ends_, last_call_ended_) + longest_lull) {
        fault("the draw hangs: no countdown, no call and no spin");
    }
}

} // namespace zelvane::bad_day
