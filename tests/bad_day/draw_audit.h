#pragma once

#include <set>

#include "tests/bad_day/audit.h"

namespace zelvane::bad_day {

/// Counts a ticket game's draw down from the replies that the terminal got. Holds that betting is
/// open exactly when it should be, that only the auto-buy comes later, and that no draw hangs.
class DrawAudit : public Audit {
public:
    using Audit::Audit;

    void sent(const Exchange& exchange) override;
    void ending(const Exchange& exchange) override;
    void look() override;

private:
    void check_ticket();
    void start(const Exchange& exchange);
    void resync(const test::GameCase& game, double elapsed);
    void count_from(double seconds, const test::GameCase& game);
    qint64 remaining() const;

    double draw_length_ = 0;
    Duration closes_{};
    Duration ends_{};
    bool buying_ = false;
    /// The start and win calls that the draw waits for, and when it last waited for one.
    std::set<int> calls_;
    Duration last_call_ended_{};
};

} // namespace zelvane::bad_day
