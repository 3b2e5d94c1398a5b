#pragma once

#include <cstdint>
#include <functional>

namespace practice {

/// Picks one of `count` things for a game, each as likely as the next.
using Chance = std::function<int(int game_id, int count)>;

/// Gives each game a stream of its own, so that a seed fixes a game's results whichever other
/// games are played, and whenever.
Chance seeded_chance(std::uint32_t seed);

} // namespace practice
