/*
 * Wires the history buttons and the claim box to the server calls for tickets already bought. A
 * press passes through `on_selected_ticket` or the typed id to an action, which posts its
 * operation and reports in the info window. Claims share `post_claim`, which blocks further claims
 * until the answer; each success that changes the balance ends in `adopt_balance`.
 */
#include "games/common/ticket_services.h"

#include "platform/sounds.h"

namespace zelvane {

TicketServices::TicketServices(const GameCalls& calls, InfoWindow& info, const ServiceRules& rules)
    : calls_(calls), visit_(calls.visit()), info_(info), rules_(rules) {
    offer_in_hours(info.history().claim, on_selected_ticket(&TicketServices::claim));
    info.history().claimAll_btn.show();
    info.history().claimAll_btn.wire(Pointer::press, [this] { claim_all(); });
}

void TicketServices::offer_cancel_and_reprint() {
    offer_in_hours(info_.history().cancel, on_selected_ticket(&TicketServices::cancel));
    info_.history().reprint.show();
    info_.history().reprint.wire(Pointer::press, on_selected_ticket(&TicketServices::reprint));
}

void TicketServices::offer_claim_box(const char* field_name, const char* button_name) {
    auto& field = visit_.place<TextField>(field_name);
    offer_in_hours(visit_.place(button_name), [this, &field] {
        visit_.play(sounds::selectSnd);
        if (field.text().isEmpty()) {
            visit_.info_line.set_text("Specify your ticket id");
        } else {
            claim(field.text());
            field.clear();
        }
    });
}

// The row action runs on every press, but without a selected ticket nothing is posted.
Handler TicketServices::on_selected_ticket(TicketAction action) {
    return [this, action] {
        info_.run(rules_.row_action);
        if (const std::optional<QString> ticket = info_.selected_ticket()) {
            (this->*action)(*ticket);
        }
    };
}

void TicketServices::offer_in_hours(Clip& button, const Handler& handler) {
    button.show();
    // Wired directly so that the button answers at entry, before betting has first opened. Under
    // `while_betting` the same handler also goes to the betting controls, which then follow the
    // opening and closing of betting.
    button.wire(Pointer::press, handler);
    if (rules_.hours == ServiceRules::Hours::while_betting) {
        visit_.betting.add(button, Pointer::press, handler);
    }
}

void TicketServices::claim(const QString& ticket) {
    post_claim("take", {{"unique_id", ticket}}, [this](const Value& reply) {
        // The balance is read first, so a reply without a readable one throws before `gamePlay`
        // changes.
        const double credit = reply[rules_.claim_balance_key].number();
        if (rules_.claim_play_key) {
            calls_.game().gamePlay = reply[rules_.claim_play_key].number();
        }
        adopt_balance(credit);
        play_success();
    });
}

void TicketServices::claim_all() {
    post_claim("claimall", {},
               [this](const Value& reply) { adopt_balance(reply["credit"].number()); });
}

// Posts a claim and runs `on_added` only if the server added the win. The balance is thus adopted
// before the message appears and before `on_claim_answered` is told.
void TicketServices::post_claim(const QString& operation, const Form& form,
                                const std::function<void(const Value&)>& on_added) {
    const auto complete = [this, on_added](const Value& reply) {
        // Comes before the status check, so claims are possible again after a refusal or an odd
        // status too.
        info_.enable_claims(true);
        const bool added = reply["status"].counts_as_true();
        if (added) {
            on_added(reply);
        } else if (!reply["status"].counts_as_false()) {
            // A status that counts as neither true nor false gives no message and no callback.
            return;
        }
        const QString message = added ? "Win Added Successfully" : reply["msg"].text();
        info_.set_both_lines(message);
        if (on_claim_answered) {
            on_claim_answered(added, message);
        }
    };
    calls_.post_as_agent(operation, form, {complete, calls_.game_exit(), calls_.game_exit()});
    // Holds until `complete` runs. An unreadable reply or a failed call leaves the game instead,
    // so those outcomes need not enable claims again.
    info_.enable_claims(false);
}

void TicketServices::cancel(const QString& ticket) {
    const auto complete = [this](const Value& reply) {
        if (!reply["status"].counts_as_true()) {
            info_.set_both_lines("Ticket Cancel failed.");
            return;
        }
        adopt_balance(reply["credit"].number());
        info_.set_message("Ticket Cancelled Successfully");
        play_success();
    };
    calls_.post_as_agent("cancelbet", {{"unique_id", ticket}},
                         {.on_reply = complete, .on_unreadable = calls_.game_exit()});
}

void TicketServices::reprint(const QString& ticket) {
    Clip& button = info_.history().reprint;
    const auto complete = [this, &button](const Value& reply) {
        button.set_enabled(true);
        info_.set_message(reply["status"].counts_as_true() ? "Ticket Reprinted Successfully"
                                                           : "Ticket Reprint Cancelled");
    };
    // A failed call keeps the visit going, unlike a failed claim, so `on_failure` has to enable
    // the button itself.
    calls_.post_as_agent("reprint", Form{{"unique_id", ticket}} + rules_.reprint_extras,
                         {.on_reply = complete,
                          .on_unreadable = calls_.game_exit(),
                          .on_failure = [&button] { button.set_enabled(true); }});
    button.set_enabled(false);
}

void TicketServices::adopt_balance(double credit) {
    // Goes through the board instead of writing `game_balance` directly, so that stakes not yet
    // bought stay deducted from the new credit.
    visit_.board.adopt_balance(credit);
    visit_.show_money();
    info_.ask_history();
}

void TicketServices::play_success() const {
    if (rules_.success_sound) {
        visit_.play(*rules_.success_sound);
    }
}

} // namespace zelvane
