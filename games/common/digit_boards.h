#pragma once

#include "games/common/number_sheet.h"

namespace zelvane {

/// The three kinds of spot, as the board numbers them.
enum Kind : int { singles, doubles, triples };
inline constexpr std::array kinds{singles, doubles, triples};

template <class T>
using PerKind = std::array<T, kinds.size()>;

/// The boards of the two three-digit games: 10 singles, won by the units digit; 100 doubles, won by
/// the last two digits; and 1000 triples on ten hundreds pages, of which one is on show.
class DigitBoards {
public:
    struct Names {
        PerKind<const char*> windows;
        /// A random-pick button is named by its family and its count.
        const char* double_picks;
        const char* triple_picks;
    };

    struct RandomPick {
        Clip* button;
        Kind kind;
        int count;
    };

    static constexpr int page_count = 10;

    DigitBoards(Clip& screen, Board& board, const Names& names);

    /// The places on the board of the spots of a kind, and of one hundreds page.
    static Group spots_of(Kind kind);
    static Group spots_of_page(int page);
    static Kind kind_of(int spot);
    /// The order in which stakes are doubled, which matters when the balance runs short.
    static Group doubling_order();

    Clip& window(Kind kind) const { return *windows_[kind]; }
    double_point_252& spot(int spot) const { return *spots_[spot]; }
    /// The double board and the ten pages.
    const std::vector<NumberSheet*>& sheets() const { return sheets_; }
    const std::vector<RandomPick>& random_picks() const { return random_picks_; }
    /// The double board, or the page on show.
    NumberSheet& sheet_of(const RandomPick& pick) const;

    Clip& tab(int page) const { return *tabs_[page]; }
    int shown_page() const { return shown_page_; }
    /// Shows one page, with its tab in state 2 and the other tabs in state 1.
    void show_page(int page);

    /// Marks the three spots that a result wins, and turns to its page.
    void mark_winners(int result);

private:
    void add_sheet(Clip& holder, const QString& name, const QString& hundreds);
    void add_random_picks(Kind kind, const QString& family, int most);

    PerKind<Clip*> windows_{};
    std::vector<double_point_252*> spots_;
    std::vector<NumberSheet*> sheets_;
    std::vector<Clip*> tabs_;
    std::vector<RandomPick> random_picks_;
    int shown_page_ = 0;
};

/// The stakes of one kind or page, out of all the board's.
Stakes stakes_on(const Stakes& stakes, const Group& spots);

} // namespace zelvane
