#pragma once

#include "display/text_field.h"
#include "games/common/board.h"
#include "games/common/coin_rack.h"
#include "games/common/context.h"

namespace zelvane {

/// What every game has, under its own names.
struct TableRules {
    const char* balance_text;
    const char* total_text;
    const char* win_text;
    const char* info_line;
    const char* countdown_text;
    std::vector<const char*> close_controls;
    CoinRules coins;
};

/// One visit of a game's screen. Entering the game builds it and leaving ends it, and with it its
/// timers and the replies that it waits for.
///
/// Its public members are the table that the pieces of a visit share. Betting starts out closed.
class Visit : public Screen {
public:
    const Context& context() const { return context_; }
    Session& session() const { return context_.session; }

    void play(Sound sound) const { context_.device.speaker.play(sound); }
    void stop_sounds() const { context_.device.speaker.stop_all(); }

    /// Posts an operation whose outcome acts only during this visit.
    void post(const QString& operation, const Form& form, Outcomes outcomes) const;

    /// The game exit. The lobby stops all sound and fetches the true balance.
    void exit_game() const { context_.show_screen(ScreenNumber::lobby); }

    virtual void open_betting();
    virtual void close_betting();

    void show_balance() const;
    /// The balance and the board total.
    void show_money() const;
    void ask_for_top_up() const { info_line.set_text("Please top-up your account"); }

    Group pick(Group pool, int count) const;

    TextField& balance_text;
    TextField& total_text;
    TextField& win_text;
    TextField& info_line;
    TextField& countdown_text;
    Board board;
    /// The controls that answer while betting is open.
    Controls betting;
    CoinRack coins;

protected:
    Visit(ScreenNumber number, const Context& context, const TableRules& rules);

    /// Makes a spot look like its stake.
    virtual void show_spot(int spot) = 0;
    virtual void coin_chosen();

private:
    const Context& context_;
    const std::vector<Sound>& coin_sounds_;
    Clip& betting_lamp_ = place("betting_lamp");
};

} // namespace zelvane
