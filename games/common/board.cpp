/*
 * Keeps the stakes of a ticket and the balance that pays for them. Staking, refunding and
 * repeating all go through one private step that changes a spot, the total of its kind and the
 * balance together, after which the spot is reported so that its look can follow. Within the
 * class, only reset and adopt_balance set the balance in another way.
 */
#include "games/common/board.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zelvane {
namespace {

// 10.1 - 10 is 0.0999999999999996 in binary, and the balance goes to the server with every ticket.
double without_dust(double amount) {
    constexpr double precision = 1e6;
    constexpr double largest_exact = 1e9;
    // A billion times a million is 1e15, still under the 9.007e15 up to which a double holds every
    // whole number; larger amounts pass unrounded.
    return std::abs(amount) < largest_exact ? std::round(amount * precision) / precision : amount;
}

} // namespace

Group spot_range(int first, int count, int step) {
    Group spots(count);
    for (int i = 0; i < count; ++i) {
        spots[i] = first + i * step;
    }
    return spots;
}

Group pick_at_random(Group pool, int count, Random& random) {
    Group picks(count);
    for (int& pick : picks) {
        const auto drawn = pool.begin() + random.index(static_cast<int>(pool.size()));
        pick = *drawn;
        // Erasing each draw keeps the picks different, so the pool must hold at least `count`
        // spots.
        pool.erase(drawn);
    }
    return picks;
}

void Board::add_spots(int count, double maximum) {
    spots_.insert(spots_.end(), count, {static_cast<int>(kind_totals_.size()), maximum});
    kind_totals_.push_back(0);
}

Stakes Board::stakes() const {
    Stakes stakes(spots_.size());
    std::ranges::transform(spots_, stakes.begin(), &Spot::value);
    return stakes;
}

double Board::total() const {
    return std::reduce(kind_totals_.begin(), kind_totals_.end());
}

Board::Placing Board::place(int spot, double coin) {
    Spot& target = spots_[spot];
    if (coin > balance_) {
        return Placing::balance_too_low;
    }
    if (target.value + coin > target.maxvalue) {
        return Placing::spot_full;
    }
    target.coins_array.push_back(coin);
    move_to_spot(target, coin);
    on_change_(spot);
    return Placing::placed;
}

void Board::multiply(const Group& order, int factor, double highest) {
    for (const int spot : order) {
        if (stake(spot) > 0 && stake(spot) <= highest) {
            // Only the difference is staked: tripling 20 adds 40 as one coin, and where that does
            // not fit the stake stays 20.
            place(spot, stake(spot) * (factor - 1));
        }
    }
}

bool Board::take_back(int spot) {
    const bool staked = stake(spot) > 0;
    if (staked) {
        refund({spot});
    }
    return staked;
}

bool Board::take_back_last_coin(int spot) {
    Spot& target = spots_[spot];
    if (target.coins_array.empty()) {
        return false;
    }
    move_to_spot(target, -target.coins_array.back());
    target.coins_array.pop_back();
    on_change_(spot);
    return true;
}

void Board::refund(const Group& spots) {
    for (const int spot : spots) {
        move_to_spot(spots_[spot], -stake(spot));
        spots_[spot].coins_array.clear();
        on_change_(spot);
    }
}

void Board::reset() {
    const double balance = balance_;
    refund_all();
    // The refund clears spots and totals but also credits the stakes, so the old balance is put
    // back.
    balance_ = balance;
}

void Board::adopt_balance(double credit) {
    // A credit of 500 with 30 on the board leaves a balance of 470.
    balance_ = without_dust(credit - total());
}

void Board::remember(Stakes ticket) {
    previous_ = std::move(ticket);
    previous_total_ = std::reduce(previous_.begin(), previous_.end());
}

void Board::repeat() {
    for (int spot = 0; spot < std::ssize(previous_); ++spot) {
        if (previous_[spot] > 0) {
            place(spot, previous_[spot]);
        }
    }
}

void Board::move_to_spot(Spot& spot, double amount) {
    spot.value += amount;
    kind_totals_[spot.kind] += amount;
    balance_ = without_dust(balance_ - amount);
}

} // namespace zelvane
