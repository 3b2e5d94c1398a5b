#pragma once

#include "platform/qt/worker.h"
#include "platform/speaker.h"

namespace zelvane {

/// Mixes and plays on a thread of its own, so a press never waits for the sound system. With no
/// sound device it is silent.
class QtSpeaker final : public Speaker {
public:
    void play(Sound sound) override;
    void stop_all() override;

private:
    class Output;
    Output& output();

    Output* output_ = nullptr; ///< Belongs to the worker.
    Worker worker_;
};

} // namespace zelvane
