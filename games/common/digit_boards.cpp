/*
 * Lays out the digit spots, numbered in a single run: 10 singles, 100 doubles and 1000 triples on
 * pages of 100. The clips are collected in the same order as the board's spots, so one number
 * finds both a stake and its clip. The helpers turn kinds and pages into ranges of those numbers,
 * and show_page keeps one triple page and its tab in front.
 */
#include "games/common/digit_boards.h"

namespace zelvane {
namespace {

constexpr PerKind<int> first_spot{0, 10, 110};
constexpr PerKind<int> spot_count{10, 100, 1000};
constexpr PerKind<double> spot_maximum{10000, 1000, 100};

} // namespace

DigitBoards::DigitBoards(Clip& screen, Board& board, const Names& names) {
    for (const Kind kind : kinds) {
        board.add_spots(spot_count[kind], spot_maximum[kind]);
    }
    windows_[singles] = &screen.place(names.windows[singles]);
    spots_ = place_digit_spots(window(singles), "single_");

    add_sheet(screen, names.windows[doubles], "");
    // The first sheet is that of the doubles, so page p of the triples is sheet 1 + p.
    windows_[doubles] = sheets_.front();
    add_random_picks(doubles, names.double_picks, 75);

    windows_[triples] = &screen.place(names.windows[triples]);
    for (int page = 0; page < page_count; ++page) {
        add_sheet(window(triples), numbered("tripple_window_", page), QString::number(page));
        tabs_.push_back(&window(triples).place(numbered("tripple_select_", page)));
        tabs_.back()->place<TextField>("no_txt").set_text(padded(100 * page, 3));
    }
    add_random_picks(triples, names.triple_picks, 100);
    show_page(0);
}

Group DigitBoards::spots_of(Kind kind) {
    return spot_range(first_spot[kind], spot_count[kind]);
}

Group DigitBoards::spots_of_page(int page) {
    return spot_range(first_spot[triples] + 100 * page, 100);
}

Kind DigitBoards::kind_of(int spot) {
    if (spot >= first_spot[triples]) {
        return triples;
    }
    return spot >= first_spot[doubles] ? doubles : singles;
}

Group DigitBoards::doubling_order() {
    Group order = spots_of(singles);
    // Ending 7 gives spots 17, 117, 217 and on, which are double 07 and triples 007, 107 and so
    // on.
    for (int ending = 0; ending < 100; ++ending) {
        // The double, and then the same ending on each page.
        const Group same_ending = spot_range(first_spot[doubles] + ending, 1 + page_count, 100);
        order.insert(order.end(), same_ending.begin(), same_ending.end());
    }
    return order;
}

NumberSheet& DigitBoards::sheet_of(const RandomPick& pick) const {
    return *sheets_[pick.kind == doubles ? 0 : 1 + shown_page_];
}

void DigitBoards::show_page(int page) {
    shown_page_ = page;
    for (int other = 0; other < page_count; ++other) {
        tabs_[other]->set_state(other == page ? 2 : 1);
        sheets_[1 + other]->set_visible(other == page);
    }
}

void DigitBoards::mark_winners(int result) {
    for (const Kind kind : kinds) {
        // Result 345 marks spots 5, 55 and 455, and then opens page 3.
        spot(first_spot[kind] + result % spot_count[kind]).show_drawn();
    }
    show_page(result / 100);
}

void DigitBoards::add_sheet(Clip& holder, const QString& name, const QString& hundreds) {
    // The count passed is the number of the sheet's first spot, so it is read before the sheet's
    // points are appended.
    auto& sheet =
        holder.place<NumberSheet>(name, "tripple_", hundreds, static_cast<int>(spots_.size()));
    sheets_.push_back(&sheet);
    spots_.insert(spots_.end(), sheet.points().begin(), sheet.points().end());
}

void DigitBoards::add_random_picks(Kind kind, const QString& family, int most) {
    for (const int count : {5, 10, 15, 20, 25, 50, most}) {
        random_picks_.push_back({&window(kind).place(numbered(family, count)), kind, count});
    }
}

Stakes stakes_on(const Stakes& stakes, const Group& spots) {
    // Copies the whole stretch from the first spot to the last, so the group must be non-empty,
    // rising and without gaps.
    return {stakes.begin() + spots.front(), stakes.begin() + spots.back() + 1};
}

} // namespace zelvane
