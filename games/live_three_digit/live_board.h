#pragma once

#include <QJsonObject>

#include "games/common/bet_bars.h"
#include "games/common/countdown.h"
#include "games/live_three_digit/live_game.h"

namespace zelvane {

/// The live game's boards, bars and board buttons.
///
/// The game sells no tickets: the whole board is posted once a draw, and its stakes stay on view
/// until the next draw begins.
class LiveBoard {
public:
    /// `open_info` is what the info button does.
    LiveBoard(Visit& visit, const Countdown& countdown, Handler open_info);

    const DigitBoards& boards() const { return boards_; }

    void show_spot(int spot) const;
    void coin_chosen();

    /// The board's share of opening and of closing betting. Opening arms no board button.
    void open();
    void close();
    void park() { bars_.park_all(); }

    /// Disarms the board buttons, but for info and for what the stakes on the board call for.
    void offer_buttons();
    /// Arms the previous bet in the place of the double bet.
    void offer_previous();
    void offer_previous_if_affordable();

    /// Empties the board without a refund.
    void tripple90_clear_all_fn();
    /// Gives back whatever has not been played, and empties the board.
    void start_new_draw();

    /// Takes the server's balance, which knows nothing of stakes that are not posted yet.
    void adopt_balance(double credit);

    /// The stakes for the board post; none for an empty board. They become the rebet memory.
    QJsonObject post_stakes();
    /// The draw is over: what was posted has been played. Tells how much that was.
    double settle();
    /// The total of the stakes that have not been played.
    double total() const { return stage_ == Stage::played ? 0 : board_.total(); }

    void show_wins(int result, const PerKind<double>& wins);
    void clearValues_wins() const;

private:
    /// How far the stakes on the board have come.
    enum class Stage { staking, posted, played };

    /// A bar's stake or win. It is lit, in state 2, while it shows more than 0.
    struct BarFigure : Clip {
        void show_amount(double amount);
        TextField& txt = place<TextField>("txt");
    };

    // Taking stakes, in live_betting.cpp.
    void lay_out_spots();
    void tripple90_select_fn(int page);
    void mark_staked_pages() const;
    void add_tripple90_coin_fn(int spot);
    void group_bet(const Group& spots);
    void tripple90_BettingfN(const Group& spots);
    void place_coin(int spot);
    void removeBettingfN(int spot);
    void triple90_removeCoinSelection();
    void triple90_clear_all_fn();
    void selectNumbersRandomly90(const DigitBoards::RandomPick& random_pick);
    void tripple90_previous_bet_fn();
    void tripple90_double_bet_fn();
    void leave_remove_mode();

    void lay_out_bars();
    void show_kind_total(Kind kind) const;
    void show_staked_kinds() const;
    void removeListenersOfBtns() const;
    void offer_remove();
    /// Whether a stake placed now would still be posted.
    bool in_time() const { return countdown_.remaining() > live_closing_second; }

    Visit& visit_;
    Board& board_;
    const Countdown& countdown_;
    Handler open_info_;
    DigitBoards boards_;
    BetBars bars_;
    /// For each kind the screen's own bar, and then its copies.
    PerKind<std::vector<BarFigure*>> bar_bets_;
    PerKind<BarFigure*> bar_wins_{};

    /// A board button is armed in state 2 and disarmed in state 1.
    Clip& tripple90_previous_btn_ = visit_.place("tripple90_previous_btn");
    Clip& triple90_clear_btn_ = visit_.place("triple90_clear_btn");
    Clip& triple90_remove_btn_ = visit_.place("triple90_remove_btn");
    Clip& triple90_double_btn_ = visit_.place("triple90_double_btn");
    Clip& triple90_info_btn_ = visit_.place("triple90_info_btn");

    Stage stage_ = Stage::staking;
    bool removing_ = false;
};

} // namespace zelvane
