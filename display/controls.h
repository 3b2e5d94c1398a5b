#pragma once

#include <vector>

#include "display/clip.h"

namespace zelvane {

/// Handlers that are wired and unwired together, as a board's are when betting opens and closes.
class Controls {
public:
    void add(Clip& clip, Pointer event, Handler handler) {
        wires_.push_back({&clip, event, std::move(handler)});
    }

    void arm() const {
        for (const Wire& wire : wires_) {
            wire.clip->wire(wire.event, wire.handler);
        }
    }

    void disarm() const {
        for (const Wire& wire : wires_) {
            wire.clip->unwire(wire.event);
        }
    }

private:
    struct Wire {
        Clip* clip;
        Pointer event;
        Handler handler;
    };

    std::vector<Wire> wires_;
};

} // namespace zelvane
