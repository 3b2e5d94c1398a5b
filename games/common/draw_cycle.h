#pragma once

#include "games/common/countdown.h"
#include "games/common/game_calls.h"

namespace zelvane {

struct CycleRules {
    /// Betting is open while more seconds than this remain.
    int closing_second = 10;
    /// How far the server must be ahead for a resync to restart the countdown. At 0 a level count
    /// restarts it too.
    int resync_lead = 0;
};

/// Runs draw after draw against the server's clock: countdown, closing second, win call, spin and
/// restart call. Each deadline is met exactly once a draw, however the count gets past it.
class DrawCycle {
public:
    class Listener {
    public:
        virtual ~Listener() = default;

        /// The count has been set from a reply.
        virtual void count_set(int remaining) = 0;
        virtual void second_passed(int remaining) = 0;
        virtual void closing_second() = 0;
        /// Reads what only this game's win reply holds. Throws `Unreadable` if that is missing.
        virtual void read_win_extras(const Value& reply) = 0;
        /// The win reply has told the server's balance.
        virtual void settled(double credit) = 0;
        /// The countdown has ended and the result is in. The spin's end must call `restart`.
        virtual void spin(const Win& win) = 0;
        /// The restart reply has been applied.
        virtual void next_draw() = 0;
    };

    DrawCycle(const GameCalls& calls, const CycleRules& rules, Listener& listener);

    /// Counts the draw that the last start reply told of.
    void start();
    void restart();

    /// Whether the last start reply left time to bet.
    bool starts_open() const { return calls_.game().draw().time_left > rules_.closing_second; }
    bool takes_bets() const { return !closed_; }
    /// Until the win call is due, a ticket still counts for this draw and not for a later one.
    bool takes_tickets() const {
        return countdown_.time_left() > std::chrono::seconds(win_call_second);
    }

private:
    static constexpr int win_call_second = 5;

    void count_from(int seconds);
    void tick();
    void meet_deadlines();

    void resync();
    void complete_resync(const Value& reply);

    void call_win(int tries_left);
    void complete_win(const Value& reply);
    void wait_for_win();
    void spin_when_ready();

    const GameCalls& calls_;
    const CycleRules& rules_;
    Listener& listener_;
    Countdown countdown_;
    bool closed_ = true;
    bool win_called_ = false;
    /// Held from the win reply to the start of the spin.
    std::optional<Win> win_;
};

} // namespace zelvane
