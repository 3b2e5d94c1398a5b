#pragma once

#include "api/form.h"
#include "api/value.h"
#include "display/text_field.h"

namespace zelvane {

/// The lobby's panel for changing the password.
class PasswordPanel : public Clip {
public:
    /// `send` posts a change that has passed the panel's checks.
    explicit PasswordPanel(std::function<void(const Form&)> send);

    void changePwd_function();
    void completed_change(const Value& reply);
    void offer_another_try(const QString& message);

private:
    void arm_submit();
    void change_password();
    void cancelpassword_function();
    void clear_fields();

    std::function<void(const Form&)> send_;
    TextField& crntpassword_ = place<TextField>("crntpassword");
    TextField& newpassword_ = place<TextField>("newpassword");
    TextField& confirmpassword_ = place<TextField>("confirmpassword");
    TextField& passwordmessage_ = place<TextField>("passwordmessage");
    Clip& changepassword_btn_ = place("changepassword_btn");
};

} // namespace zelvane
