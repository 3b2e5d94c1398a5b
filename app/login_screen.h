#pragma once

#include "display/text_field.h"
#include "display/timer.h"
#include "games/common/context.h"

namespace zelvane {

/// Screen 1: the login, the remember switch and the version gate.
class LoginScreen : public Screen {
public:
    explicit LoginScreen(const Context& context);

    void enter() override;

private:
    void read_logindetails_fn();
    void remember_password_fn();
    /// Arms the submit button.
    void testing_fn();
    void login_fn();
    void completed_login_fn(const Value& reply);
    void offer_another_try(const QString& message);
    void downloadnewversion();

    const Context& context_;
    TextField& username_txt_ = place<TextField>("username_txt");
    TextField& password_txt_ = place<TextField>("password_txt");
    TextField& error_txt_ = place<TextField>("error_txt");
    Clip& remember_btn_ = place("remember_btn");
    Clip& submit_btn_ = place("submit_btn");
    Clip& closeLogin_ = place("closeLogin");
    Clip& loading_img_ = place_hidden("loading_img");
    Clip& version_available_ = place_hidden("version_available");
    Timer versionUpdateTimer_{*this};
};

} // namespace zelvane
