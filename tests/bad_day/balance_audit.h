#pragma once

#include "tests/bad_day/stake_audit.h"

namespace zelvane::bad_day {

/// Holds that a balance is always a plain number, and that with the stakes on the board it makes
/// the server's, but for the wins that the terminal has not been told of yet.
///
/// The terminal cannot know better after a reply about money was lost or garbled, nor after a
/// balance has crossed a ticket or a claim on its way. It has to be right again with the next
/// balance that reaches it undisturbed.
class BalanceAudit : public Audit {
public:
    BalanceAudit(World& world, const View& view, const StakeAudit& stakes)
        : Audit(world, view), stakes_(stakes) {}

    void sent(const Exchange& exchange) override;
    void served(const Exchange& exchange) override;
    void ending(const Exchange& exchange) override;
    void feed_message(const QJsonObject& message, bool intact) override;
    void look() override;

    int comparisons() const { return comparisons_; }

private:
    /// The server's books at some moment.
    struct Books {
        /// How many requests have moved the balance, and by how much in all.
        int moves = 0;
        double moved = 0;
        /// The rest of the balance: the opening one, and the wins that were paid unasked.
        double rest = 0;
    };

    void take_balance(const Exchange& exchange);
    void compare(double shown);

    const StakeAudit& stakes_;
    Books books_;
    std::map<int, Books> books_when_served_;
    /// By their numbers, the unanswered requests that can move money; true for tickets.
    std::map<int, bool> moving_;
    /// The books behind the terminal's last balance, while nothing has disturbed it since.
    std::optional<Books> told_;
    int showing_ = 0;
    bool just_told_ = false;
    /// From the win reply to the end of the spin the terminal keeps its balance to itself.
    bool withheld_ = false;
    bool live_stakes_in_play_ = false;
    int comparisons_ = 0;
};

} // namespace zelvane::bad_day
