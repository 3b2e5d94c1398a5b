/*
 * Places a button per coin value and keeps the chosen coin apart from the one that is lit.
 */
#include "games/common/coin_rack.h"

namespace zelvane {

CoinRack::CoinRack(Clip& screen, const CoinRules& rules, Controls& betting, Handler on_choice)
    : selected_(rules.selected_at_entry), on_choice_(std::move(on_choice)) {
    for (const int value : rules.values) {
        buttons_[value] = &screen.place(numbered(rules.family, value));
        betting.add(*buttons_[value], rules.chosen_by, [this, value] {
            select(value);
            // Runs after select, so the callback already reads the new coin.
            on_choice_();
        });
    }
    show_selected();
}

void CoinRack::select(int value) {
    selected_ = value;
    show_selected();
}

void CoinRack::light(int value) const {
    for (const auto& [coin, button] : buttons_) {
        // A value without a button puts them all at 1, which is how show_none works.
        button->set_state(coin == value ? 2 : 1);
    }
}

} // namespace zelvane
