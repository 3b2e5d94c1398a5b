#pragma once

#include <string_view>

namespace zelvane {

/// A clip among the assets, by the name of its file.
struct Sound {
    std::string_view clip;
};

class Speaker {
public:
    virtual ~Speaker() = default;

    /// Plays the clip once from its beginning, over whatever else is playing.
    virtual void play(Sound sound) = 0;
    virtual void stop_all() = 0;
};

} // namespace zelvane
