#pragma once

#include <optional>
#include <span>
#include <vector>

#include "practice_server/chance.h"
#include "practice_server/game.h"
#include "practice_server/stakes.h"

namespace practice {

struct Ticket {
    enum class State { pending, cancelled, lost, unclaimed, paid };

    QString id;
    int draw_number = 0;
    Instant time;
    Stakes stakes;
    bool auto_claim = false;
    State state = State::pending;
    double win = 0;
};

/// One game in play: its draws, its tickets, and every move of the balance that they cause.
///
/// A draw's result comes out a little before its time, so that a terminal has it when the
/// countdown ends. From then on the draw is closed and its tickets are settled.
class Table {
public:
    struct Rhythm {
        Duration period;
        Duration result_lead;
    };

    /// Makes enough past draws to fill any result strip.
    Table(const Game& game, Rhythm rhythm, const Chance& chance, double& balance);

    const Game& game() const { return game_; }
    Duration period() const { return rhythm_.period; }

    /// Sets the time of the first draw that can be played. Nothing is drawn before this call, and
    /// only the first call counts.
    void schedule(Duration from_now);
    /// Moves the table's present, drawing and settling whatever has fallen due.
    void advance_to(Instant now);
    Instant now() const { return now_; }

    /// The draw whose countdown is running, though its result may be out.
    int running_draw() const;
    /// The first draw without a result.
    int open_draw() const { return static_cast<int>(outcomes_.size()) + 1; }
    Instant time_of(int number) const;
    /// A draw before the open one.
    Draw draw(int number) const;

    /// Sells a ticket for the open draw, if the balance covers it.
    const Ticket* sell(Stakes stakes, bool auto_claim);
    /// Each is false, and does nothing, unless the ticket's state allows it.
    bool cancel(Ticket& ticket);
    bool pay(Ticket& ticket);

    double balance() const { return balance_; }
    /// Oldest first.
    std::span<Ticket> tickets() { return tickets_; }
    std::span<Ticket> tickets_of(int draw_number);
    Ticket* find_ticket(const QString& id);
    /// What one list of the board wins for a ticket whose draw is closed.
    double win_of(const Ticket& ticket, std::size_t list) const;

private:
    struct Outcome {
        int result;
        int multiplier;
    };

    void close_draw();
    void settle(Ticket& ticket);

    const Game& game_;
    Rhythm rhythm_;
    const Chance& chance_;
    double& balance_;
    Instant now_;
    std::optional<Instant> first_time_;
    std::vector<Outcome> outcomes_;
    std::vector<Ticket> tickets_;
};

} // namespace practice
