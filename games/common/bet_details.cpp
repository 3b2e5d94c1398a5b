/*
 * Turns a reply's stakes into labelled rows and has the details button fetch and show those of the
 * selected ticket.
 */
#include "games/common/bet_details.h"

#include "widgets/bet_details.h"

namespace zelvane {

Rows staked_rows(const Value& stakes, const std::function<QString(int)>& label) {
    Rows rows;
    for (int place = 0; const Value& stake : stakes.list()) {
        if (stake.number() != 0) {
            rows.append({label(place), stake.text()});
        }
        // Places count the zero stakes too, so 0, 5, 0, 2 gives rows for places 1 and 3.
        ++place;
    }
    return rows;
}

Rows staked_numbers(const Value& stakes, int count, const QString& prefix) {
    Rows rows = staked_rows(
        stakes, [&](int number) { return number < count ? numbered(prefix, number) : QString(); });
    // Numbers from `count` on were given an empty label, which marks their rows for removal here.
    rows.removeIf([](const Row& row) { return row.first().isEmpty(); });
    return rows;
}

void offer_bet_details(const GameCalls& calls, InfoWindow& info, const DetailsRules& rules) {
    auto& window = calls.visit().place<bet_details_188>(rules.window);
    // The rules are held by reference and read at each press and reply, so they must outlive both.
    const auto complete = [&window, &rules](const Value& reply) {
        if (reply["status"].counts_as_true()) {
            window.show_stakes(rules.rows(reply));
        }
    };
    info.history().details_btn.wire(Pointer::press, [&calls, &info, &rules, complete] {
        if (const std::optional<QString> ticket = info.selected_ticket()) {
            info.run(rules.before);
            calls.post_as_agent("reprint", Form{{"unique_id", *ticket}} + rules.extras,
                                {.on_reply = complete});
        }
    });
}

} // namespace zelvane
