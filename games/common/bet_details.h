#pragma once

#include "games/common/info_window.h"

namespace zelvane {

/// A row for each stake of a reply's list that is not 0, under the label of its place.
Rows staked_rows(const Value& stakes, const std::function<QString(int place)>& label);

/// The same for the first `count` numbers, labelled by `prefix` and the number.
Rows staked_numbers(const Value& stakes, int count, const QString& prefix);

struct DetailsRules {
    const char* window;
    Rows (*rows)(const Value& reply);
    Form extras{{"details", "1"}};
    InfoSteps before{InfoStep::play_select};
};

/// Shows the stakes of the ticket that is selected on the History tab.
void offer_bet_details(const GameCalls& calls, InfoWindow& info, const DetailsRules& rules);

} // namespace zelvane
