#pragma once

namespace zelvane {

inline constexpr const char* live_game_id = "42";

/// The board is posted at this second, and betting is closed from it on.
inline constexpr int live_closing_second = 5;

/// What the live game keeps between its visits.
struct LiveGame {
    /// The play id of the last init reply, which goes with every board post.
    double uniqid = 0;
};

} // namespace zelvane
