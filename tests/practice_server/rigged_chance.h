#pragma once

#include <deque>
#include <map>

namespace practice {

/// Picks a game's first result without a multiplier, unless it is rigged.
class RiggedChance {
public:
    /// The game's next draw gets the result at this index, doubled.
    void rig(int game_id, int index) { picks_[game_id] = {index, 17}; }

    int operator()(int game_id, int /*count*/) {
        std::deque<int>& picks = picks_[game_id];
        if (picks.empty()) {
            return 0;
        }
        const int index = picks.front();
        picks.pop_front();
        return index;
    }

private:
    std::map<int, std::deque<int>> picks_;
};

} // namespace practice
