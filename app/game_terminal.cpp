#include "app/game_terminal.h"

#include "app/login_records.h"
#include "app/login_screen.h"

namespace zelvane {

GameTerminal::GameTerminal(const QUrl& base_url, const Device& device)
    : client_(base_url, device, session_),
      context_{device, session_, client_, [this](ScreenNumber number) { show_screen(number); }} {
    show_screen(ScreenNumber::login);
}

void GameTerminal::show_screen(ScreenNumber number) {
    if (screen_ && screen_->number() == number) {
        return;
    }
    retire_screen();
    screen_ = new_screen(number);
    screen_->enter();
    emit screen_changed();
}

// One of the screen's own handlers is what asks for the next screen, so it has to outlive this
// turn of the event loop.
void GameTerminal::retire_screen() {
    if (screen_) {
        screen_->leave();
        const std::shared_ptr<Screen> retired = std::move(screen_);
        context_.device.clock.call_after({}, [retired] {});
    }
}

std::unique_ptr<Screen> GameTerminal::new_screen(ScreenNumber number) {
    switch (number) {
    case ScreenNumber::login:
        start_up();
        return std::make_unique<LoginScreen>(context_);
    case ScreenNumber::lobby:
        return lobby_.new_screen();
    default:
        return games_.new_visit(number, context_);
    }
}

// Every return to the login screen resets the whole application.
void GameTerminal::start_up() {
    const Device& device = context_.device;
    session_ = {.uid = session_.uid,
                .user_name = session_.user_name,
                .store_id = read_lastlogin_remember_fn(device),
                .today = device.clock.now().date()};
    games_ = {};
    device.system.keep_awake();
}

} // namespace zelvane
