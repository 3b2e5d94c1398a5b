#pragma once

#include <functional>
#include <limits>
#include <vector>

#include "platform/random.h"

namespace zelvane {

/// Every spot's stake, in the order in which the server expects them.
using Stakes = std::vector<double>;

/// Some spots by their places on the board, in the order in which they are staked.
using Group = std::vector<int>;

/// `count` spots from `first` on, `step` places apart.
Group spot_range(int first, int count, int step = 1);

/// `count` different spots of the group, each as likely as any other.
Group pick_at_random(Group pool, int count, Random& random);

/// The stakes of the coming ticket. Money moves between the balance and the spots here and nowhere
/// else, so the two always add up, no spot passes its maximum and no stake overdraws the balance.
class Board {
public:
    enum class Placing { placed, balance_too_low, spot_full };

    /// `on_change` is told of each spot whose look has to follow its stake.
    Board(double& balance, std::function<void(int spot)> on_change)
        : balance_(balance), on_change_(std::move(on_change)) {}

    /// Adds the spots of one kind. Kinds are numbered from 0 as they are added.
    void add_spots(int count, double maximum);

    double stake(int spot) const { return spots_[spot].value; }
    Stakes stakes() const;
    Group all_spots() const { return spot_range(0, static_cast<int>(spots_.size())); }
    double total() const;
    double kind_total(int kind) const { return kind_totals_[kind]; }
    bool empty() const { return total() == 0; }

    Placing place(int spot, double coin);

    /// Multiplies each stake in turn, as far as the balance and the spot maximum allow. A stake
    /// above `highest` stays as it is.
    void multiply(const Group& order, int factor,
                  double highest = std::numeric_limits<double>::max());

    /// These give the money back. The first two tell whether there was any.
    bool take_back(int spot);
    bool take_back_last_coin(int spot);
    void refund(const Group& spots);
    void refund_all() { refund(all_spots()); }

    /// Empties the board without a refund, when its stakes have been bought or played.
    void reset();

    /// Takes the server's balance, which knows nothing of the stakes on the board.
    void adopt_balance(double credit);

    /// The rebet memory: the last ticket, which the agent can stake again on an empty board.
    void remember(Stakes ticket);
    bool can_afford_previous() const { return previous_total_ <= balance_; }
    bool can_repeat() const { return previous_total_ > 0 && can_afford_previous() && empty(); }
    void repeat();

private:
    struct Spot {
        int kind;
        double maxvalue;
        double value = 0;
        /// What makes up the stake, the most recent coin last.
        std::vector<double> coins_array;
    };

    void move_to_spot(Spot& spot, double amount);

    double& balance_;
    std::function<void(int)> on_change_;
    std::vector<Spot> spots_;
    std::vector<double> kind_totals_;
    Stakes previous_;
    double previous_total_ = 0;
};

} // namespace zelvane
