#include "app/lobby.h"

#include "app/password_panel.h"
#include "display/number_text.h"

namespace zelvane {

class Lobby::LobbyScreen : public Screen {
public:
    explicit LobbyScreen(Lobby& lobby)
        : Screen(ScreenNumber::lobby, lobby.context_.device.clock), lobby_(lobby) {}

    void enter() override { lobby_.enter(*this); }
    void back() override { lobby_.context_.device.system.exit_application(); }
    void leave() override {
        lobby_.screen_ = nullptr;
        Screen::leave();
    }

    TextField& player_txt = place("text_obj_3").place<TextField>("player_txt");
    TextField& balance_txt = place("text_obj_4").place<TextField>("balance_txt");
    TextField& error_txt = place<TextField>("error_txt");
    PasswordPanel& changePwd_bg = place<PasswordPanel>(
        "changePwd_bg", [this](const Form& form) { lobby_.send_password_change(form); });

private:
    Lobby& lobby_;
};

std::unique_ptr<Screen> Lobby::new_screen() {
    return std::make_unique<LobbyScreen>(*this);
}

void Lobby::enter(LobbyScreen& screen) {
    screen_ = &screen;
    screen.player_txt.set_text("Welcome, " + context_.session.user_name);
    show_balance();
    context_.device.speaker.stop_all();

    // The live game fetches its own state; every other game needs the server's view of its draw.
    screen.place("pelmo_TripleChance").wire(Pointer::press, [this] {
        context_.show_screen(ScreenNumber::live_three_digit);
    });
    for (const auto& [button, game] : games_.by_lobby_button()) {
        screen.place(button).wire(Pointer::press,
                                  [this, game = game] { game_selection_fn(*game); });
    }
    screen.place("changePwd").wire(Pointer::click, [&screen] {
        screen.changePwd_bg.changePwd_function();
    });
    screen.place("closeLobby").wire(Pointer::press, [&screen] { screen.back(); });
    balance_check();
}

void Lobby::show_balance() {
    screen_->balance_txt.set_text(plain_number(context_.session.game_balance));
}

void Lobby::balance_check() {
    post("credit", {},
         {.on_reply = [this](const Value& reply) { complete_roulette_balance_check(reply); }});
}

void Lobby::complete_roulette_balance_check(const Value& reply) {
    if (reply["status"].counts_as_true()) {
        context_.session.game_balance = reply["credit"].number();
        show_balance();
    }
}

void Lobby::send_password_change(const Form& form) {
    const auto failed = [this] { screen_->changePwd_bg.offer_another_try("Error!!!!"); };
    post("changepassword", form,
         {.on_reply = [this](const Value& reply) { screen_->changePwd_bg.completed_change(reply); },
          .on_unreadable = failed,
          .on_failure = failed});
}

void Lobby::game_selection_fn(TicketGame& game) {
    post("start", game.start_form(context_.session),
         {.on_reply = [this, &game](const Value& reply) { complete_start(game, reply); },
          .on_unreadable = [this] { context_.show_screen(ScreenNumber::login); }});
}

void Lobby::complete_start(TicketGame& game, const Value& reply) {
    if (reply["status"].is_true()) {
        game.hand_over(reply, context_.session);
        context_.show_screen(game.protocol().screen);
        return;
    }
    if (!reply["status"].is_false()) {
        return;
    }
    const QString message = reply["message"].text();
    if (message == "User blocked") {
        context_.show_screen(ScreenNumber::login);
    } else {
        screen_->error_txt.set_text(message == "Game blocked" ? "Could Not Connect To Server"
                                                              : message);
    }
}

void Lobby::post(const QString& operation, const Form& form, Outcomes outcomes) {
    context_.client.post(
        operation, form, [this] { return screen_ != nullptr; }, std::move(outcomes));
}

} // namespace zelvane
