#pragma once

#include "games/common/info_window.h"

namespace zelvane {

struct ServiceRules {
    /// When claim, cancel and the claim box answer. All of them do so at entry.
    enum class Hours { always, while_betting };

    Hours hours = Hours::always;
    /// What claim, cancel and reprint do first, whether or not a ticket is selected.
    InfoSteps row_action{InfoStep::play_select, InfoStep::clear_message};
    /// After a claim or a cancellation has succeeded.
    std::optional<Sound> success_sound;
    /// Where a claim's reply has the balance.
    const char* claim_balance_key = "credit";
    /// Where it has the draw that later purchases name; null in a game that names none.
    const char* claim_play_key = nullptr;
    Form reprint_extras;
};

/// What the agent can do with a ticket that has been bought. The server decides each case.
class TicketServices {
public:
    /// Offers claim and claim all.
    TicketServices(const GameCalls& calls, InfoWindow& info, const ServiceRules& rules);

    void offer_cancel_and_reprint();
    /// Claims a ticket by its typed id.
    void offer_claim_box(const char* field_name, const char* button_name);

    /// Told how a claim has ended, for a game that shows it in a further place.
    std::function<void(bool added, const QString& message)> on_claim_answered;

private:
    using TicketAction = void (TicketServices::*)(const QString& ticket);

    Handler on_selected_ticket(TicketAction action);
    void offer_in_hours(Clip& button, const Handler& handler);

    void claim(const QString& ticket);
    void claim_all();
    void post_claim(const QString& operation, const Form& form,
                    const std::function<void(const Value&)>& on_added);
    void cancel(const QString& ticket);
    void reprint(const QString& ticket);

    void adopt_balance(double credit);
    void play_success() const;

    const GameCalls& calls_;
    Visit& visit_;
    InfoWindow& info_;
    const ServiceRules& rules_;
};

} // namespace zelvane
