/*
 * Places four clips hidden and, for a multiplier above 1, shows and plays them all from one shared
 * state.
 */
#pragma once

#include "display/clip.h"

namespace zelvane {

/// The four animations, numbered from 1, that greet a multiplier above 1.
class BonusAnimations {
public:
    BonusAnimations(Clip& screen, const QString& family, int first_state)
        : first_state_(first_state) {
        for (int i = 0; i < std::ssize(clips_); ++i) {
            // The array counts from 0 but the clip names from 1, hence the added 1.
            clips_[i] = &screen.place_hidden(numbered(family, i + 1));
        }
    }

    void play_for(double multiplier) const {
        if (multiplier > 1) {
            for (Clip* clip : clips_) {
                clip->show_and_play(first_state_);
            }
        }
    }

private:
    std::array<Clip*, 4> clips_{};
    int first_state_;
};

} // namespace zelvane
