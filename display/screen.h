#pragma once

#include <functional>
#include <memory>

#include "display/clip.h"
#include "platform/clock.h"

namespace zelvane {

enum class ScreenNumber {
    login = 1,
    lobby,
    live_three_digit,
    ten_number,
    twelve_card,
    two_digit,
    sixteen_card,
    three_digit,
    fifty_two_card,
};

/// Tells whether a reply or a tick may still act. Safe to ask after its screen is gone.
using Guard = std::function<bool()>;

/// One showing of a screen: the root of its placed objects. Every showing is a new object, so
/// nothing that an earlier one started can act on a later one.
class Screen : public Clip {
public:
    Screen(ScreenNumber number, Clock& clock) : number_(number), clock_(clock) {
        setObjectName(numbered("screen_", static_cast<int>(number)));
    }

    ScreenNumber number() const { return number_; }
    Clock& clock() const { return clock_; }

    /// The entry script. It runs once, when the screen has become the current one.
    virtual void enter() = 0;

    /// What the BACK key does here.
    virtual void back() {}

    /// From here on no press, tick or reply reaches the screen, which is destroyed soon after.
    virtual void leave() { shown_.reset(); }

    Guard guard() const {
        return [shown = std::weak_ptr(shown_)] { return !shown.expired(); };
    }

protected:
    bool on_show() const override { return shown_ != nullptr; }

private:
    ScreenNumber number_;
    Clock& clock_;
    std::shared_ptr<const bool> shown_ = std::make_shared<bool>();
};

} // namespace zelvane
