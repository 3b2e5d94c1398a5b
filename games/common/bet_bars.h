#pragma once

#include <optional>

#include "display/tween.h"
#include "games/common/digit_boards.h"
#include "games/common/visit.h"

namespace zelvane {

/// The three bars that slide the digit boards in, one at a time.
///
/// A board that is in covers the bars of the larger kinds, so it carries copies of them.
class BetBars {
public:
    /// Where a board's centre stands.
    struct Track {
        QPointF at_entry;
        QPointF parked;
        QPointF shown;
    };

    BetBars(Visit& visit, const DigitBoards& boards, const PerKind<Track>& tracks,
            std::optional<Sound> tap_sound);

    /// The screen's own bar of a kind, and then its copies.
    const std::vector<Clip*>& bars_of(Kind kind) const { return bars_[kind]; }

    void park_all() { bring_in(std::nullopt); }

private:
    void bring_in(std::optional<Kind> wanted);

    PerKind<Track> tracks_;
    std::vector<Tween> slides_;
    PerKind<std::vector<Clip*>> bars_;
    std::optional<Kind> shown_;
};

/// "single", "double" and "triple", with which many of these games' names begin.
inline constexpr PerKind<const char*> kind_names{"single", "double", "triple"};

} // namespace zelvane
