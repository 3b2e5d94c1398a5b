/*
 * A game's generator is made at its first pick, from the seed and the game's id alone, so the
 * order in which games start changes nothing.
 */
#include "practice_server/chance.h"

#include <map>
#include <random>

namespace practice {

Chance seeded_chance(std::uint32_t seed) {
    return [seed, streams = std::map<int, std::mt19937>()](int game_id, int count) mutable {
        if (!streams.contains(game_id)) {
            std::seed_seq seeds{seed, static_cast<std::uint32_t>(game_id)};
            streams.emplace(game_id, seeds);
        }
        // `count` must be at least 1.
        return std::uniform_int_distribution(0, count - 1)(streams.at(game_id));
    };
}

} // namespace practice
