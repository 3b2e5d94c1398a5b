#pragma once

#include "app/games.h"
#include "games/common/context.h"

namespace zelvane {

/// Screen 2: the balance, the password panel and the way into each game.
///
/// Unlike a game, the lobby outlasts its showings: a reply acts on whichever of them is the
/// current screen when it arrives, and is dropped only while another screen is shown.
class Lobby {
public:
    Lobby(const Context& context, Games& games) : context_(context), games_(games) {}

    std::unique_ptr<Screen> new_screen();

private:
    class LobbyScreen;

    void enter(LobbyScreen& screen);
    void show_balance();
    void balance_check();
    void complete_roulette_balance_check(const Value& reply);
    void send_password_change(const Form& form);
    void game_selection_fn(TicketGame& game);
    void complete_start(TicketGame& game, const Value& reply);
    void post(const QString& operation, const Form& form, Outcomes outcomes);

    const Context& context_;
    Games& games_;
    /// Null while another screen is shown.
    LobbyScreen* screen_ = nullptr;
};

} // namespace zelvane
