/*
 * Answers requests to buy, reprint, claim and cancel tickets with JSON that reports success or a
 * refusal. Bets from forms are rewritten as the live game's object, so both kinds pass through one
 * sell with the same checks. The other operations work on tickets already in the table, whose
 * state checks decide whether money moves.
 */
#include "practice_server/ticket_operations.h"

#include <algorithm>

#include <QJsonArray>
#include <QJsonDocument>

namespace practice {
namespace {

/// The stakes of a form, as the JSON object that the live game would send.
QJsonObject board_in(const Form& form, const Game& game) {
    QJsonObject board{{"total_bet", form["total_bet"].toDouble()}};
    for (const StakeList& list : game.board) {
        const QByteArray text = form[list.key].toUtf8();
        // The text 1,0,2 becomes [1,0,2]. Text that does not parse gives an empty array, which
        // read_stakes refuses wherever the list has a size above zero.
        const QByteArray json = game.notation == Game::Notation::commas ? '[' + text + ']' : text;
        board.insert(list.key, QJsonDocument::fromJson(json).array());
    }
    return board;
}

QJsonObject sell(Table& table, int draw_number, const QJsonObject& board, bool auto_claim) {
    // Once a draw's result is out, running_draw still names it while open_draw has gone on, so a
    // form bet is refused until the countdown ends.
    if (draw_number != table.open_draw()) {
        return refusal("Betting is closed");
    }
    std::optional<Stakes> stakes = read_stakes(table.game(), board);
    if (!stakes) {
        return refusal("Invalid bet");
    }
    const Ticket* ticket = table.sell(std::move(*stakes), auto_claim);
    return ticket ? success({{"unique_id", ticket->id}}) : refusal("Insufficient balance");
}

Ticket* named_ticket(Table& table, const Form& form) {
    return table.find_ticket(form["unique_id"].trimmed());
}

QString why_unpaid(const Ticket& ticket) {
    switch (ticket.state) {
    case Ticket::State::pending:
        return "The draw is not over yet";
    case Ticket::State::cancelled:
        return "This ticket was cancelled";
    case Ticket::State::paid:
        return "This ticket is already claimed";
    // Lost tickets come here; unclaimed ones do not, as pay accepts them before take asks for a
    // reason.
    default:
        return "No win on this ticket";
    }
}

QJsonObject no_such_ticket() {
    return refusal("Ticket not found");
}

} // namespace

QJsonObject bet(Table& table, const Form& form) {
    return sell(table, table.running_draw(), board_in(form, table.game()),
                form["print_stat"] == "1");
}

QJsonObject bet_board(Table& table, const QJsonObject& board) {
    const int draw_number = board["uniqid"].toInt();
    // Tickets count in any state, and this test comes first, so even an empty board is refused
    // after one that was sold.
    if (!table.tickets_of(draw_number).empty()) {
        return refusal("This draw already has a board");
    }
    // A zero total succeeds without making a ticket, so a later board for the same draw may still
    // be sold.
    return board["total_bet"] == 0 ? success() : sell(table, draw_number, board, true);
}

QJsonObject reprint(Table& table, const Form& form) {
    const Ticket* ticket = named_ticket(table, form);
    if (!ticket) {
        return no_such_ticket();
    }
    QJsonObject reply = success();
    if (form["details"] == "0") {
        return reply;
    }
    for (std::size_t list = 0; list < ticket->stakes.lists.size(); ++list) {
        QJsonArray points;
        std::ranges::copy(ticket->stakes.lists[list], std::back_inserter(points));
        reply.insert(table.game().board[list].details_key, points);
    }
    return reply;
}

QJsonObject take(Table& table, const Form& form) {
    Ticket* ticket = named_ticket(table, form);
    if (!ticket) {
        return no_such_ticket();
    }
    if (!table.pay(*ticket)) {
        return refusal(why_unpaid(*ticket));
    }
    const Game::TakeKeys& keys = table.game().take_keys;
    return success({{keys.balance, table.balance()}, {keys.draw_number, ticket->draw_number}});
}

QJsonObject claim_all(Table& table, const Form& /*form*/) {
    bool paid = false;
    for (Ticket& ticket : table.tickets()) {
        // The compound assignment has no short circuit, so pay runs for every ticket even after
        // one has paid.
        paid |= table.pay(ticket);
    }
    return paid ? success({{"credit", table.balance()}}) : refusal("No wins to claim");
}

QJsonObject cancel_bet(Table& table, const Form& form) {
    Ticket* ticket = named_ticket(table, form);
    // The call to cancel stands last because it moves the money as soon as it is made.
    if (!ticket || !table.game().has_cancel || !table.cancel(*ticket)) {
        return refusal("This ticket cannot be cancelled");
    }
    return success({{"credit", table.balance()}});
}

} // namespace practice
