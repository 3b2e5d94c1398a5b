/*
 * Checks a typed password change, hands it to the callback and shows the outcome. A press on the
 * button runs the checks; a change that passes goes out through `send_`, and its reply belongs in
 * `completed_change`, which either confirms it or keeps the typed texts for another attempt.
 */
#include "app/password_panel.h"

namespace zelvane {

PasswordPanel::PasswordPanel(std::function<void(const Form&)> send) : send_(std::move(send)) {
    hide();
    arm_submit();
    for (const char* name : {"passwordClose", "cancelpassword_btn"}) {
        place(name).wire(Pointer::click, [this] { cancelpassword_function(); });
    }
}

void PasswordPanel::changePwd_function() {
    clear_fields();
    passwordmessage_.clear();
    show();
}

void PasswordPanel::completed_change(const Value& reply) {
    if (reply["status"].counts_as_true()) {
        passwordmessage_.set_text("PassWord Changed Successfully");
        clear_fields();
    } else {
        offer_another_try(reply["msg"].text());
    }
}

void PasswordPanel::offer_another_try(const QString& message) {
    passwordmessage_.set_text(message);
    arm_submit();
}

void PasswordPanel::arm_submit() {
    changepassword_btn_.wire(Pointer::press, [this] { change_password(); });
}

void PasswordPanel::change_password() {
    const QString current = crntpassword_.text();
    const QString wanted = newpassword_.text();
    const QString confirmed = confirmpassword_.text();
    // Tested before the comparison, because two empty new passwords would pass as a match. The
    // texts stay, so only the gap needs filling.
    if (current.isEmpty() || wanted.isEmpty() || confirmed.isEmpty()) {
        passwordmessage_.set_text("All fields are required!");
    } else if (wanted != confirmed) {
        passwordmessage_.set_text("Password Not Matching!");
        clear_fields();
    } else {
        // Unwired before sending, so a second press cannot post the change again while its reply
        // is pending; a refusal wires it again.
        changepassword_btn_.unwire(Pointer::press);
        send_({{"new_password", wanted}, {"old_password", current}});
    }
}

void PasswordPanel::cancelpassword_function() {
    hide();
    clear_fields();
}

void PasswordPanel::clear_fields() {
    crntpassword_.clear();
    newpassword_.clear();
    confirmpassword_.clear();
}

} // namespace zelvane
