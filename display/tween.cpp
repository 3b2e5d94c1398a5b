/*
 * Slides a clip to its target in 60 frames; the offset left shrinks with the square of the time
 * left, so a quarter remains after 30.
 */
#include "display/tween.h"

namespace zelvane {

void Tween::move_to(QPointF target) {
    const QPointF origin = clip_.position();
    if (origin == target) {
        frames_.stop();
        return;
    }
    frames_.every_frame([this, origin, target, frames_left = frames_per_second]() mutable {
        const double to_go = static_cast<double>(--frames_left) / frames_per_second;
        clip_.set_position(target + (origin - target) * to_go * to_go);
        if (frames_left == 0) {
            frames_.stop();
        }
    });
}

} // namespace zelvane
