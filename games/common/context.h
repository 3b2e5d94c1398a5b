#pragma once

#include "api/client.h"

namespace zelvane {

/// What the terminal lends to each of its screens. It outlives them all.
struct Context {
    Device device;
    Session& session;
    const Client& client;
    /// Leaves the current screen, and runs the entry script of the new one before it returns.
    std::function<void(ScreenNumber)> show_screen;
};

} // namespace zelvane
