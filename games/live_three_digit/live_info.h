#pragma once

#include "display/data_grid.h"
#include "games/common/digit_boards.h"
#include "games/common/visit.h"

namespace zelvane {

/// One kind's part of the stakes page: eight rows of number, stake and possible win, with paging.
class StakeList {
public:
    StakeList(Clip& playslip_mc, Kind kind, const Board& board, const DigitBoards& boards);

    /// Lists the kind's staked spots, from the first on.
    void open();

private:
    static constexpr int page_length = 8;

    void page_right();
    void page_left();
    /// Fills the rows from the entries `first` up to `end`, and tells which of them it has shown.
    std::vector<int> show_entries(int first, int end) const;
    Row row_of(int spot) const;

    Kind kind_;
    const Board& board_;
    const DigitBoards& boards_;
    std::array<std::array<TextField*, 3>, page_length> rows_{};
    /// The spots that held a stake when the list was opened.
    Group listed_;
    /// Where the page to the right begins.
    int cursor_ = 0;
};

/// The live info window: the stakes on the board, the play history and the rules.
class gameinfoMc_55 : public Clip {
public:
    gameinfoMc_55(const Visit& visit, const DigitBoards& boards);

    /// Opens the window on the stakes page.
    void display_triple_info_popup_fn();
    void view_summary_fn();

private:
    void view_gamehistory_fn();
    /// The rules tab.
    void view_result_fn();
    void show_page(const Clip& tab);
    void hide_totals() const;
    void show_totals() const;
    void completed_gamesummary90_fn(const Value& reply);

    const Visit& visit_;
    /// The tab on show is in state 2.
    Clip& playSlipBt_ = place("playSlipBt");
    Clip& gameHistory_bt_ = place("gameHistory_bt");
    Clip& rules_bt_ = place("rules_bt");
    Clip& playslip_mc_ = place("playslip_mc");
    PerKind<StakeList> stake_lists_;
    DataGrid& summary_grid_ =
        place<DataGrid>("summary_grid", QStringList{"Game ID", "Play", "Win", "Result"});
    TextField& total_won_txt_ = place<TextField>("total_won_txt");
    TextField& total_play_txt_ = place<TextField>("total_play_txt");
    Clip& content_scrollpane_ = place_hidden("content_scrollpane");
    Clip& contents_ = content_scrollpane_.place_hidden("contents");
};

} // namespace zelvane
