#pragma once

#include "games/common/context.h"
#include "games/common/ticket_game.h"
#include "games/live_three_digit/live_game.h"

namespace zelvane {

/// The seven games, with what each keeps between visits. A new `Games` is the start-up state.
class Games {
public:
    Games();

    /// The games that the lobby opens with a start call.
    std::vector<std::pair<QString, TicketGame*>> by_lobby_button();

    /// Builds a visit of the game on that screen.
    std::unique_ptr<Screen> new_visit(ScreenNumber screen, const Context& context);

private:
    LiveGame live_three_digit_;
    TicketGame ten_number_;
    TicketGame twelve_card_;
    TicketGame two_digit_;
    TicketGame sixteen_card_;
    TicketGame three_digit_;
    TicketGame fifty_two_card_;
};

} // namespace zelvane
