#pragma once

namespace zelvane {

inline constexpr const char* live_game_id = "42";

/// What the live game keeps between its visits.
struct LiveGame {
    /// The play id of the last init reply, which goes with every board post.
    double uniqid = 0;
};

} // namespace zelvane
