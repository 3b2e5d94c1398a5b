#pragma once

#include "display/number_text.h"
#include "display/text_field.h"

namespace zelvane {

/// Announces the amount won.
class WinPopup : public Clip {
public:
    WinPopup() { hide(); }

    /// Comes up only for an amount above 0, and plays from the given state.
    void announce(double amount, int first_state = 1) {
        if (amount > 0) {
            win_txt_.set_text(plain_number(amount));
            show_and_play(first_state);
        }
    }

private:
    TextField& win_txt_ = place<TextField>("win_txt");
};

} // namespace zelvane
