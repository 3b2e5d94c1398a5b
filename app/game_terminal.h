#pragma once

#include "app/games.h"
#include "app/lobby.h"

namespace zelvane {

/// The application: it owns the login state, the lobby and the games, and shows one screen at a
/// time. It begins on the login screen.
class GameTerminal : public QObject {
    Q_OBJECT
    Q_PROPERTY(zelvane::Clip* screen READ screen NOTIFY screen_changed)
    Q_PROPERTY(int screen_number READ screen_number NOTIFY screen_changed)

public:
    GameTerminal(const QUrl& base_url, const Device& device);

    Screen* screen() const { return screen_.get(); }
    int screen_number() const { return static_cast<int>(screen_->number()); }

    /// The BACK key.
    void key_down_fn() { screen_->back(); }

    /// The application has gone to the background. Timers and requests carry on.
    void onDeactivate() const { context_.device.speaker.stop_all(); }

signals:
    void screen_changed();

private:
    void show_screen(ScreenNumber number);
    void retire_screen();
    std::unique_ptr<Screen> new_screen(ScreenNumber number);
    void start_up();

    Session session_;
    Client client_;
    Context context_;
    Games games_;
    Lobby lobby_{context_, games_};
    std::unique_ptr<Screen> screen_;
};

} // namespace zelvane
