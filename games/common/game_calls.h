#pragma once

#include "games/common/ticket_game.h"
#include "games/common/visit.h"

namespace zelvane {

/// The requests of one visit of a ticket game.
class GameCalls {
public:
    GameCalls(Visit& visit, TicketGame& game) : visit_(visit), game_(game) {}

    Visit& visit() const { return visit_; }
    TicketGame& game() const { return game_; }

    /// Who asks, and about which game: `uid`, `game_id` and `dev`.
    Form agent_form() const;

    /// Posts `agent_form` and then `form`.
    void post_as_agent(const QString& operation, const Form& form, Outcomes outcomes) const;
    /// Posts `game_id` and then `form`.
    void post_about_game(const QString& operation, const Form& form, Outcomes outcomes) const;

    /// The outcome of a request that the game cannot go on without.
    Handler game_exit() const {
        return [this] { visit_.exit_game(); };
    }

private:
    void post(const QString& operation, const Form& form, Outcomes outcomes) const;

    Visit& visit_;
    TicketGame& game_;
};

} // namespace zelvane
