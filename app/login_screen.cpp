#include "app/login_screen.h"

#include "app/login_records.h"
#include "platform/sounds.h"

namespace zelvane {
namespace {

constexpr int forget = 1;
constexpr int remember = 2;

} // namespace

LoginScreen::LoginScreen(const Context& context)
    : Screen(ScreenNumber::login, context.device.clock), context_(context) {}

void LoginScreen::enter() {
    testing_fn();
    read_logindetails_fn();
    remember_btn_.wire(Pointer::press, [this] { remember_password_fn(); });
    version_available_.wire(Pointer::press, [this] { downloadnewversion(); });
    closeLogin_.wire(Pointer::press, [this] { context_.device.system.exit_application(); });
}

void LoginScreen::read_logindetails_fn() {
    const std::optional<QString> user = remembered_user(context_.device);
    if (!user) {
        return;
    }
    username_txt_.set_text(*user);
    remember_btn_.set_state(remember);
    read_remembered_password(context_.device, [this, shown = guard()](const QString& password) {
        // Protected storage can be slower than the agent.
        if (shown() && submit_btn_.armed() && password_txt_.text().isEmpty()) {
            password_txt_.set_text(password);
        }
    });
}

void LoginScreen::remember_password_fn() {
    remember_btn_.set_state(remember_btn_.state() == remember ? forget : remember);
}

void LoginScreen::testing_fn() {
    submit_btn_.wire(Pointer::press, [this] { login_fn(); });
}

void LoginScreen::login_fn() {
    const QString user = username_txt_.text();
    const QString password = password_txt_.text();
    const auto failed = [this] { offer_another_try("Network Error!!!"); };

    error_txt_.clear();
    context_.client.post("login",
                         {{"username", user},
                          {"password", password},
                          {"store_id", context_.session.store_id},
                          {"dev", dev}},
                         guard(),
                         {.on_reply = [this](const Value& reply) { completed_login_fn(reply); },
                          .on_unreadable = failed,
                          .on_failure = failed});
    if (remember_btn_.state() == remember) {
        save_logindetails_fn(context_.device, user, password);
    } else {
        clear_logindetails_fn(context_.device);
    }
    context_.device.speaker.play(sounds::clickSnd);
    loading_img_.show();
    context_.session.user_name = user;
    password_txt_.clear();
    submit_btn_.unwire(Pointer::press);
}

void LoginScreen::completed_login_fn(const Value& reply) {
    if (!reply["status"].counts_as_true()) {
        offer_another_try(reply["message"].text());
        return;
    }
    if (reply["version"].text() != version_no) {
        version_available_.show();
        return;
    }
    Session session = context_.session;
    session.uid = reply["uid"].number();
    session.game_balance = reply["credit"].number();
    session.api = reply["api_token"].text();
    if (session.api.isEmpty()) {
        throw Unreadable();
    }
    context_.session = session;
    context_.show_screen(ScreenNumber::lobby);
}

void LoginScreen::offer_another_try(const QString& message) {
    error_txt_.set_text(message);
    loading_img_.hide();
    testing_fn();
}

void LoginScreen::downloadnewversion() {
    System& system = context_.device.system;
    system.open_in_browser(QUrl(context_.client.url("/downloads/zelvane.apk")));
    if (!versionUpdateTimer_.running()) {
        versionUpdateTimer_.once(std::chrono::seconds(2), [&system] { system.exit_application(); });
    }
}

} // namespace zelvane
