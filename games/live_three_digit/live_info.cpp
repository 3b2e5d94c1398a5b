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
    const bool pad = result.json().isString() && !result.text().isEmpty();
    return {play["game_id"].text(), plain_number(play["play"].number()), play["win"].text(),
            pad ? result.text().rightJustified(3, '0') : result.text()};
}

} // namespace

StakeList::StakeList(Clip& playslip_mc, Kind kind) : kind_(kind) {
    const QString name = kind_names[kind];
    for (int row = 0; row < page_length; ++row) {
        const auto text = [&](const char* column) {
            return &playslip_mc.place<TextField>(numbered(name + column, row));
        };
        rows_[row] = {text("_no"), text("_play"), text("_win")};
    }
    playslip_mc.place(name + "_left").wire(Pointer::press, [this] { page_left(); });
    playslip_mc.place(name + "_right").wire(Pointer::press, [this] { page_right(); });
}

void StakeList::open(const Board& board, const DigitBoards& boards) {
    staked_.clear();
    for (const int spot : DigitBoards::spots_of(kind_)) {
        if (const double stake = board.stake(spot); stake > 0) {
            staked_.append({boards.spot(spot).no_txt.text(), plain_number(stake),
                            plain_number(stake * payouts[kind_])});
        }
    }
    cursor_ = show_from(0);
}

void StakeList::page_right() {
    if (cursor_ < staked_.size()) {
        cursor_ += show_from(cursor_);
    }
}

// This shows the eight entries before the cursor, so the first press may repeat the page on show.
void StakeList::page_left() {
    cursor_ = std::max(cursor_, page_length);
    if (show_from(cursor_ - page_length) == page_length) {
        cursor_ -= page_length;
    }
}

int StakeList::show_from(int first) const {
    const Rows page = staked_.mid(first, page_length);
    for (int row = 0; row < page_length; ++row) {
        for (int column = 0; column < 3; ++column) {
            rows_[row][column]->set_text(page.value(row).value(column));
        }
    }
    return static_cast<int>(page.size());
}

gameinfoMc_55::gameinfoMc_55(const Visit& visit, const DigitBoards& boards)
    : visit_(visit), boards_(boards) {
    hide();
    place("closeBtn").wire(Pointer::press, [this] { hide(); });
    playSlipBt_.wire(Pointer::press, [this] { display_triple_info_popup_fn(); });
    gameHistory_bt_.wire(Pointer::press, [this] {
        show_page(gameHistory_bt_);
        view_summary_fn();
    });
    rules_bt_.wire(Pointer::press, [this] {
        show_page(rules_bt_);
        hide_totals();
    });
}

void gameinfoMc_55::display_triple_info_popup_fn() {
    hide_totals();
    show_page(playSlipBt_);
    for (StakeList& list : stake_lists_) {
        list.open(visit_.board, boards_);
    }
    show();
}

void gameinfoMc_55::view_summary_fn() {
    visit_.post("gamesummary", {{"game_id", live_game_id}},
                {.on_reply = [this](const Value& reply) { completed_gamesummary90_fn(reply); },
                 .on_unreadable = [this] { show_totals(); }});
}

void gameinfoMc_55::show_page(const Clip& tab) {
    for (Clip* button : {&playSlipBt_, &gameHistory_bt_, &rules_bt_}) {
        button->set_state(button == &tab ? 2 : 1);
    }
    playslip_mc_.set_visible(&tab == &playSlipBt_);
    summary_grid_.set_visible(&tab == &gameHistory_bt_);
    content_scrollpane_.set_visible(&tab == &rules_bt_);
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
