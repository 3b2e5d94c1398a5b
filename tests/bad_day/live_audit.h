#pragma once

#include "tests/bad_day/audit.h"

namespace zelvane::bad_day {

/// Holds that the live game posts its board at 5 seconds only and takes no stake after that, and
/// that a countdown or a lost feed ends in a finished draw or in the error popup.
class LiveAudit : public Audit {
public:
    using Audit::Audit;

    void sent(const Exchange& exchange) override {
        if (exchange.operation == "init") {
            due_.reset();
            closed_ = false;
        } else if (exchange.is_board_post()) {
            closed_ = true;
            if (view_.screen().findChild<TextField*>("tripple_time_txt")->text() != "05") {
                fault("the board is posted at the wrong second");
            }
        }
    }

    void staked(double amount) override {
        if (amount != 0 && closed_ && view_.shows(ScreenNumber::live_three_digit)) {
            fault("the board is changed after its post");
        }
    }

    // A garbled message may or may not start a countdown, or stop one.
    void feed_message(const QJsonObject& message, bool intact) override {
        if (message["messsage"] == "angle_no") {
            return;
        }
        const int seconds = 90 - message["time_left"].toInt();
        due_ = intact && seconds > 0 ? std::optional(world_.now() + seconds * 1s + longest_draw)
                                     : std::nullopt;
        closed_ = false;
    }

    void feed_lost() override { due_ = world_.now(); }

    void look() override {
        if (view_.shows(ScreenNumber::live_three_digit) && due_ && world_.now() >= *due_ &&
            !view_.screen().child("network_error")->visible()) {
            fault("the live draw hangs: it has not ended, and no error is shown");
        }
    }

private:
    /// The wait for a late result, and the spin.
    static constexpr Duration longest_draw = 13s;

    std::optional<Duration> due_;
    bool closed_ = false;
};

} // namespace zelvane::bad_day
