#pragma once

#include "display/timer.h"

namespace zelvane {

/// Slides one clip. A new move replaces one under way, and leaving the screen ends them all.
class Tween {
public:
    Tween(const Screen& screen, Clip& clip) : clip_(clip), frames_(screen) {}

    /// Takes one second, and slows down towards the end.
    void move_to(QPointF target);

private:
    Clip& clip_;
    Timer frames_;
};

} // namespace zelvane
