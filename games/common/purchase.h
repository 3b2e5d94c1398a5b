#pragma once

#include <span>

#include "games/common/game_calls.h"

namespace zelvane {

/// Stakes joined by commas: "0,5,0".
QString amount_list(std::span<const double> stakes);

/// The variable `bet_values`: stakes as a JSON array.
Form bet_vector(std::span<const double> stakes);

struct PurchaseRules {
    /// When a purchase makes the click sound.
    enum class Click { never, on_buy_button, on_every_try, when_sent };

    const char* buy_button;
    /// Null where the agent cannot turn auto-claim on.
    const char* autoclaim_switch = nullptr;
    Click click;
    /// The smallest board total that the closing second tries to buy.
    double auto_buy_from = 2;
    /// "%1" stands for the ticket id.
    const char* accepted = "Your Bet has been Accepted. Id: %1";
    const char* refused = "";

    /// The variables that tell the stakes.
    Form (*ticket)(const Stakes&, const TicketGame&) = [](const Stakes& stakes, const TicketGame&) {
        return bet_vector(stakes);
    };
};

/// Turns the board into a ticket. Betting is closed and no second ticket goes out until the server
/// has answered, and every answer but an acceptance ends the visit: no board is bought twice.
class Purchase {
public:
    /// `on_accepted` runs once the ticket has become the rebet memory.
    Purchase(const GameCalls& calls, const PurchaseRules& rules, Handler on_accepted);

    /// Buys what stands on the board at the closing second.
    void auto_buy();

    bool in_flight() const { return in_flight_; }
    Clip& buy_button() const { return buy_button_; }

private:
    void buy();
    void send();
    void complete(const Value& reply, const Stakes& ticket);
    void click_if(PurchaseRules::Click moment) const;

    const GameCalls& calls_;
    Visit& visit_;
    const PurchaseRules& rules_;
    Handler on_accepted_;
    Clip& buy_button_;
    int print_stat_ = 2;
    bool in_flight_ = false;
};

} // namespace zelvane
