/*
 * Plays draws of a ticket game against scripted replies. enter() answers the start call,
 * start_spin() steps the clock to the win call and on to zero, and play_draw() adds the spin.
 * Tests alter a sound reply through with().
 */
#include "tests/support/ticket_games.h"

namespace zelvane::test {
namespace {

constexpr int draw_length = 90;
// Seconds left when the win call is expected; start_spin lets them pass after its answer.
constexpr int win_call_second = 5;

QJsonObject sound_reply() {
    return {{"status", true},
            {"credit", 1000},
            {"game_play", 41},
            {"next_draw", "2026-03-05 18:45:30"},
            {"history", QJsonArray()}};
}

} // namespace

QJsonObject TicketGameTest::start_reply(int seconds_left) const {
    return with(sound_reply(), {{"game_time", draw_length},
                                {game.elapsed_key, draw_length - seconds_left},
                                {game.last_result_key, game.result}});
}

QJsonObject TicketGameTest::win_reply(int result, double amount, double multiplier) const {
    // The three "tripple" parts go to every game and add up to the amount, all of it in the last.
    return with(sound_reply(), {{"winNumber", result},
                                {game.amount_key, amount},
                                {game.multiplier_key, multiplier},
                                {"tripple_singleWon", 0},
                                {"tripple_doubleWon", 0},
                                {"tripple_trippleWon", amount}});
}

void TicketGameTest::enter(int seconds_left, const QJsonObject& changes) {
    if (screen() == 1) {
        log_in();
    }
    // Drops the sounds made so far, so a test hears only those from the lobby button on.
    heard();
    tap(game.lobby_button);
    answer("start", with(start_reply(seconds_left), changes));
}

void TicketGameTest::start_spin(const QJsonObject& reply) {
    // Bounded by one draw: if no win call comes, the answer below throws instead of the loop
    // running on.
    for (int second = 0; second < draw_length && pending("win") == 0; ++second) {
        pass_seconds(1);
    }
    answer("win", reply);
    pass_seconds(win_call_second);
}

void TicketGameTest::play_draw(const QJsonObject& reply) {
    start_spin(reply);
    pass_frames(game.spin_frames);
}

} // namespace zelvane::test
