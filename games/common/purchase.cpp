/*
 * Sends the stakes on the board as one ticket and acts on the answer. A press or the closing
 * second leads to `buy`, which checks the minimum; `send` then closes betting, copies the stakes
 * and posts them, and `complete` gets the reply together with that copy. `in_flight_` is set from
 * `send` until the reply, and `TicketVisit` asks it before it refunds stakes or reopens betting.
 */
#include "games/common/purchase.h"

#include "display/number_text.h"
#include "platform/sounds.h"

namespace zelvane {
namespace {

constexpr double minimum_ticket = 2;

using Click = PurchaseRules::Click;

} // namespace

QString amount_list(std::span<const double> stakes) {
    QStringList amounts;
    for (const double stake : stakes) {
        amounts.append(plain_number(stake));
    }
    return amounts.join(',');
}

Form bet_vector(std::span<const double> stakes) {
    return {{"bet_values", '[' + amount_list(stakes) + ']'}};
}

Purchase::Purchase(const GameCalls& calls, const PurchaseRules& rules, Handler on_accepted)
    : calls_(calls),
      visit_(calls.visit()),
      rules_(rules),
      on_accepted_(std::move(on_accepted)),
      buy_button_(visit_.place(rules.buy_button)) {
    // Belongs to the betting controls, so `close_betting` in `send` also takes the button out of
    // use.
    visit_.betting.add(buy_button_, Pointer::press, [this] {
        click_if(Click::on_buy_button);
        buy();
    });
    if (rules.autoclaim_switch) {
        // The switch's state is what goes to the server: 1 for on, 2 for off.
        Clip& autoclaim = visit_.place(rules.autoclaim_switch);
        autoclaim.set_state(print_stat_);
        autoclaim.wire(Pointer::press, [this, &autoclaim] {
            print_stat_ = print_stat_ == 1 ? 2 : 1;
            autoclaim.set_state(print_stat_);
        });
    }
}

void Purchase::auto_buy() {
    // A ticket on its way is not sent again. A total below `auto_buy_from` is passed over
    // silently, whereas `buy` would show the minimum message.
    if (!in_flight_ && visit_.board.total() >= rules_.auto_buy_from) {
        buy();
    }
}

void Purchase::buy() {
    // Sounds even when the total turns out too small; `when_sent` waits until the minimum is met.
    click_if(Click::on_every_try);
    if (visit_.board.total() < minimum_ticket) {
        visit_.info_line.set_text("Bet must be 2 or more !");
    } else {
        send();
    }
}

void Purchase::send() {
    in_flight_ = true;
    visit_.close_betting();
    visit_.info_line.clear();
    click_if(Click::when_sent);

    // A spin may empty the board before the answer comes, so the reply gets the ticket as sent.
    const Stakes ticket = visit_.board.stakes();
    const Form totals{{"current_balance", plain_number(visit_.session().game_balance)},
                      {"total_bet", plain_number(visit_.board.total())},
                      {"print_stat", plain_number(print_stat_)}};
    calls_.post_as_agent(
        "bet", rules_.ticket(ticket, calls_.game()) + totals,
        {.on_reply = [this, ticket](const Value& reply) { complete(reply, ticket); },
         .on_unreadable = calls_.game_exit(),
         .on_failure = calls_.game_exit()});
}

void Purchase::complete(const Value& reply, const Stakes& ticket) {
    in_flight_ = false;
    if (reply["status"].is_true()) {
        // Must come before `on_accepted_`, which resets the board. The copy is remembered because
        // the board may have changed since `send`.
        visit_.board.remember(ticket);
        on_accepted_();
        visit_.info_line.set_text(
            QString(rules_.accepted).replace("%1", reply["unique_id"].text()));
        visit_.play(sounds::ticket1);
    } else if (reply["status"].is_false() && reply["msg"].text() == "Expired") {
        visit_.context().show_screen(ScreenNumber::login);
    } else {
        // Also reached when `status` is neither true nor false.
        visit_.info_line.set_text(rules_.refused);
        visit_.exit_game();
    }
}

void Purchase::click_if(Click moment) const {
    if (rules_.click == moment) {
        visit_.play(sounds::click_sound);
    }
}

} // namespace zelvane
