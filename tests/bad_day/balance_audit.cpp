/*
 * Predicts the balance that the terminal should show and compares it with the one on screen.
 * Requests are followed from sending through serving to ending: serving records the server's books
 * under the request's number, and ending adopts those books as told_ if the reply reached the
 * terminal whole. Whatever leaves the terminal's knowledge in doubt clears told_, and comparison
 * pauses until a later balance sets it again.
 */
#include "tests/bad_day/balance_audit.h"

#include <QRegularExpression>

namespace zelvane::bad_day {
namespace {

bool is_ticket_service(const Exchange& exchange) {
    return QStringList{"take", "claimall", "cancelbet"}.contains(exchange.operation);
}

bool tells_balance(const Exchange& exchange) {
    return is_ticket_service(exchange) ||
           QStringList{"login", "credit", "start", "win", "init"}.contains(exchange.operation);
}

bool is_plain_number(const QString& text) {
    // The lookahead rejects -0 and -0.00 yet lets -0.50 through; forms such as 1e5 or 1,000 fail
    // the rest.
    static const QRegularExpression plain(R"(^(?!-0\.?0*$)-?\d+(\.\d+)?$)");
    return plain.match(text).hasMatch();
}

} // namespace

void BalanceAudit::sent(const Exchange& exchange) {
    if (exchange.carries_stakes() || is_ticket_service(exchange)) {
        moving_[exchange.number] = exchange.carries_stakes();
    }
    if (exchange.is_board_post()) {
        live_stakes_in_play_ |= StakeAudit::total_in(exchange) > 0;
    } else if (exchange.operation == "init") {
        live_stakes_in_play_ = false;
    } else if (exchange.operation == "start") {
        withheld_ = false;
    }
}

void BalanceAudit::served(const Exchange& exchange) {
    if (exchange.balance_change != 0) {
        ++books_.moves;
        books_.moved += exchange.balance_change;
        if (exchange.ended) {
            told_.reset();
        }
    }
    // With an opening 1000 and a ticket of 50, moved is -50 and rest stays 1000. A win of 80 paid
    // unasked then makes rest 1080 at the next serving.
    books_.rest = world_.server.balance() - books_.moved;
    books_when_served_[exchange.number] = books_;
}

// The request leaves moving_ first, so that its own entry does not count as a crossing in
// take_balance.
void BalanceAudit::ending(const Exchange& exchange) {
    const bool moved_money = moving_.erase(exchange.number) > 0;
    const bool awaited = view_.awaits(exchange);
    const bool granted = exchange.answer["status"] == true;
    // A refused stake counts as a disturbance even when its reply came whole.
    const bool undisturbed =
        awaited && exchange.intact() && (granted || !exchange.carries_stakes());
    if (!undisturbed && (moved_money || (awaited && tells_balance(exchange)))) {
        told_.reset();
    } else if (undisturbed && granted && tells_balance(exchange)) {
        take_balance(exchange);
    }
    withheld_ |= awaited && exchange.operation == "win" && exchange.received["status"] == true;
}

void BalanceAudit::take_balance(const Exchange& exchange) {
    const Books& then = books_when_served_.at(exchange.number);
    const bool crossed = then.moves != books_.moves ||
                         std::ranges::any_of(moving_, [](const auto& each) { return each.second; });
    told_ = crossed ? std::nullopt : std::optional(then);
    just_told_ = true;
}

// A countdown that begins before the last draw has ended gives even its posted stakes back.
void BalanceAudit::feed_message(const QJsonObject& message, bool /*intact*/) {
    if (message["messsage"] == "start_timer" && live_stakes_in_play_) {
        told_.reset();
    }
}

void BalanceAudit::look() {
    // Leaving a game refunds nothing: the lobby asks for the balance.
    if (std::exchange(showing_, view_.showing()) != view_.showing()) {
        withheld_ = false;
        // A balance taken since the last look survives the change of showing.
        if (!just_told_) {
            told_.reset();
        }
    }
    just_told_ = false;

    if (const std::optional<QString> text = view_.balance_text()) {
        if (!is_plain_number(*text)) {
            fault("the balance reads " + *text);
        } else if (told_ && moving_.empty() && !withheld_) {
            compare(text->toDouble());
        }
    }
}

void BalanceAudit::compare(double shown) {
    ++comparisons_;
    // If rest was 1000 when told, moved is -50 and 20 lie unsent, 930 is expected. Using the told
    // rest leaves out wins paid since.
    const double expected = told_->rest + books_.moved - stakes_.unsent();
    if (std::abs(shown - expected) > 0.001) {
        fault(QString("the balance is %1 where the server's gives %2")
                  .arg(shown, 0, 'f', 2)
                  .arg(expected, 0, 'f', 2));
    }
}

} // namespace zelvane::bad_day
