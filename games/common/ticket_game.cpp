/*
 * Keeps the running draw of one game and turns server replies into it, with the reply keys and the
 * result lookup taken from the protocol. `hand_over` builds on `apply_start_reply` and adds the
 * counter and the last result.
 */
#include "games/common/ticket_game.h"

#include "display/number_text.h"
#include "games/common/countdown.h"

namespace zelvane {

Form TicketGame::start_form(const Session& session) const {
    return Form{{"uid", plain_number(session.uid)}, {"game_id", protocol_->game_id}} +
           protocol_->start_extras;
}

void TicketGame::hand_over(const Value& reply, Session& session) {
    // Read before `apply_start_reply`, so that an unreadable counter throws while the session is
    // still unchanged.
    const double game_count = read_counter(reply);
    apply_start_reply(reply, session);
    draw_.game_count = game_count;
    draw_.last_result = protocol_->result(reply[protocol_->last_result_key]);
}

void TicketGame::apply_start_reply(const Value& reply, Session& session) {
    const double credit = reply["credit"].number();
    const double game_time = reply["game_time"].number();
    const double elapsed = reply[protocol_->elapsed_key].number();
    const QString next_draw = reply["next_draw"].needed_text();
    update_strip(reply);

    session.game_balance = credit;
    session.game_time = game_time;
    // With a `game_time` of 120 and 45 seconds elapsed, 75 are left.
    draw_.time_left = whole_seconds(game_time - elapsed);
    // Cuts "13:05:00" out of "2024-05-01 13:05:00".
    draw_.next_draw_time = next_draw.mid(11, 8);
}

Win TicketGame::read_win(const Value& reply) const {
    for (const QString& key : protocol_->win_texts) {
        // The value is dropped; the read is there to throw when the text is missing.
        reply[key].needed_text();
    }
    return {.result = needed(protocol_->result(reply["winNumber"])),
            .multiplier = reply[protocol_->multiplier_key].number(),
            .amount = reply[protocol_->amount_key].number(),
            .game_count = read_counter(reply)};
}

void TicketGame::update_strip(const Value& reply) {
    draw_.strip = protocol_->strip(draw_.strip, reply);
}

double TicketGame::read_counter(const Value& reply) const {
    return protocol_->counter_key ? reply[protocol_->counter_key].number() : 0;
}

} // namespace zelvane
