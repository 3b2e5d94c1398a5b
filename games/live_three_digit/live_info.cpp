/*
 * Fills the pages of the info window: the stakes on the board, the play history and the rules. The
 * stakes page has one StakeList for each kind, which notes the staked spots when it is opened and
 * then pages through that list while reading the stakes from the live board. The history page is
 * filled from the reply to a posted request, and show_page switches the clips that belong to the
 * chosen tab.
 */
#include "games/live_three_digit/live_info.h"

#include "games/common/bet_bars.h"
#include "games/live_three_digit/live_game.h"

namespace zelvane {
namespace {

/// What a stake of each kind wins, as a multiple of itself.
constexpr PerKind<double> payouts{9, 90, 900};

Row history_row(const Value& play) {
    // Only a result that comes as a text is padded.
    const Value result = play["result"];
    // The text "7" becomes "007", while a number 7 is left unpadded and an empty text stays empty
    // instead of turning into "000".
    const bool pad = result.json().isString() && !result.text().isEmpty();
    return {play["game_id"].text(), plain_number(play["play"].number()), play["win"].text(),
            pad ? result.text().rightJustified(3, '0') : result.text()};
}

} // namespace

StakeList::StakeList(Clip& playslip_mc, Kind kind, const Board& board, const DigitBoards& boards)
    : kind_(kind), board_(board), boards_(boards) {
    const QString name = kind_names[kind];
    for (int row = 0; row < page_length; ++row) {
        const auto text = [&](const char* column) {
            return &playslip_mc.place<TextField>(numbered(name + column, row));
        };
        // The order of number, stake and win has to match the order of the texts in row_of.
        rows_[row] = {text("_no"), text("_play"), text("_win")};
    }
    playslip_mc.place(name + "_left").wire(Pointer::press, [this] { page_left(); });
    playslip_mc.place(name + "_right").wire(Pointer::press, [this] { page_right(); });
}

// Takes a fresh list of spots on each opening, so stakes placed since the last one appear. With 12
// staked spots the first page shows entries 0 to 7 and the cursor becomes 8.
void StakeList::open() {
    listed_ = DigitBoards::spots_of(kind_);
    std::erase_if(listed_, [this](int spot) { return board_.stake(spot) == 0; });
    cursor_ = static_cast<int>(show_entries(0, page_length).size());
}

void StakeList::page_right() {
    const int end = static_cast<int>(listed_.size());
    if (cursor_ < end) {
        const std::vector<int> shown = show_entries(cursor_, end);
        const int count = static_cast<int>(shown.size());
        // Entries emptied since the opening are skipped, so a full page may span more than eight
        // of them. If entries 8 to 16 are shown without 10, the next page begins at 17, not at 16.
        cursor_ = count == page_length ? shown.back() + 1 : cursor_ + count;
    }
}

// This shows the eight entries before the cursor, so the first press may repeat the page on show.
void StakeList::page_left() {
    // Raising the cursor to 8 keeps the first entry from going below zero. With 12 entries and the
    // cursor at 12, one press shows entries 4 to 11 and leaves the cursor at 4; the next raises it
    // to 8 and shows 0 to 7.
    cursor_ = std::max(cursor_, page_length);
    if (show_entries(cursor_ - page_length, cursor_).size() == page_length) {
        cursor_ -= page_length;
    }
}

// The board may have been emptied under the open window, so each page reads its stakes afresh.
std::vector<int> StakeList::show_entries(int first, int end) const {
    // `end` is exclusive and may lie past the list, as when page_left asks for entries 0 to 8 of a
    // list of five.
    end = std::min(end, static_cast<int>(listed_.size()));
    std::vector<int> shown;
    for (int entry = first; entry < end && shown.size() < page_length; ++entry) {
        if (board_.stake(listed_[entry]) > 0) {
            shown.push_back(entry);
        }
    }
    // All eight rows are written, those without an entry from an empty Row, so that a short page
    // does not keep texts of the page before it.
    for (size_t row = 0; row < page_length; ++row) {
        const Row texts = row < shown.size() ? row_of(listed_[shown[row]]) : Row();
        for (int column = 0; column < 3; ++column) {
            rows_[row][column]->set_text(texts.value(column));
        }
    }
    return shown;
}

// The possible win is the stake times the payout of the list's kind: a stake of 10 shows 90 in
// singles, 900 in doubles and 9000 in triples.
Row StakeList::row_of(int spot) const {
    const double stake = board_.stake(spot);
    return {boards_.spot(spot).no_txt.text(), plain_number(stake),
            plain_number(stake * payouts[kind_])};
}

// The stake lists place their fields inside playslip_mc_, so that member has to stay declared
// before stake_lists_ in the class.
gameinfoMc_55::gameinfoMc_55(const Visit& visit, const DigitBoards& boards)
    : visit_(visit),
      stake_lists_{{{playslip_mc_, singles, visit.board, boards},
                    {playslip_mc_, doubles, visit.board, boards},
                    {playslip_mc_, triples, visit.board, boards}}} {
    hide();
    place("closeBtn").wire(Pointer::press, [this] { hide(); });
    playSlipBt_.wire(Pointer::press, [this] { display_triple_info_popup_fn(); });
    gameHistory_bt_.wire(Pointer::press, [this] { view_gamehistory_fn(); });
    rules_bt_.wire(Pointer::press, [this] { view_result_fn(); });
}

void gameinfoMc_55::display_triple_info_popup_fn() {
    hide_totals();
    show_page(playSlipBt_);
    for (StakeList& list : stake_lists_) {
        list.open();
    }
    show();
}

void gameinfoMc_55::view_gamehistory_fn() {
    show_page(gameHistory_bt_);
    view_summary_fn();
}

void gameinfoMc_55::view_result_fn() {
    show_page(rules_bt_);
    hide_totals();
}

void gameinfoMc_55::view_summary_fn() {
    visit_.post("gamesummary", {{"game_id", live_game_id}},
                {.on_reply = [this](const Value& reply) { completed_gamesummary90_fn(reply); },
                 .on_unreadable = [this] { show_totals(); }});
}

// Tabs are told apart by address, so `tab` has to be one of the three button members; another clip
// would hide all the pages.
void gameinfoMc_55::show_page(const Clip& tab) {
    for (Clip* button : {&playSlipBt_, &gameHistory_bt_, &rules_bt_}) {
        button->set_state(button == &tab ? 2 : 1);
    }
    playslip_mc_.set_visible(&tab == &playSlipBt_);
    summary_grid_.set_visible(&tab == &gameHistory_bt_);
    content_scrollpane_.set_visible(&tab == &rules_bt_);
    // The contents start hidden inside a pane that starts hidden too, so both have to be switched.
    contents_.set_visible(&tab == &rules_bt_);
}

void gameinfoMc_55::hide_totals() const {
    for (TextField* total : {&total_won_txt_, &total_play_txt_}) {
        total->hide();
        total->clear();
    }
}

void gameinfoMc_55::show_totals() const {
    total_won_txt_.show();
    total_play_txt_.show();
}

// A status that does not count as true empties the grid and leaves the total texts as they were.
// The totals are shown in either case.
void gameinfoMc_55::completed_gamesummary90_fn(const Value& reply) {
    Rows rows;
    if (reply["status"].counts_as_true()) {
        for (const Value& play : reply["data"].list()) {
            rows.append(history_row(play));
        }
        total_won_txt_.set_text("Total win : " + reply["total_won"].text());
        total_play_txt_.set_text("Total play : " + reply["total_bet"].text());
    }
    summary_grid_.set_rows(rows);
    show_totals();
}

} // namespace zelvane
