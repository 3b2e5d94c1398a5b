#pragma once

#include <QJsonDocument>

#include "tests/bad_day/audit.h"

namespace zelvane::bad_day {

/// No board is bought or posted twice: what goes to the server is exactly what the agent has
/// staked since the last ticket.
class StakeAudit : public Audit {
public:
    using Audit::Audit;

    static double total_in(const Exchange& ticket) {
        const QJsonDocument board = QJsonDocument::fromJson(ticket.form["test1"].toUtf8());
        return ticket.is_board_post() ? board["total_bet"].toDouble()
                                      : ticket.form["total_bet"].toDouble();
    }

    double unsent() const { return unsent_; }

    void staked(double amount) override { unsent_ += amount; }

    // Stakes also leave the board when a draw ends and when the game is left.
    void look() override { unsent_ = std::min(unsent_, view_.board_total()); }

    void sent(const Exchange& exchange) override {
        if (!exchange.carries_stakes()) {
            return;
        }
        if (total_in(exchange) != unsent_) {
            fault(QString("stakes of %1 are sent, but %2 were staked and not sent before")
                      .arg(total_in(exchange))
                      .arg(unsent_));
        }
        unsent_ = 0;
    }

    void served(const Exchange& exchange) override {
        if (exchange.answer["msg"] == "Invalid bet") {
            fault("a ticket's stakes do not make its total");
        }
    }

private:
    double unsent_ = 0;
};

} // namespace zelvane::bad_day
