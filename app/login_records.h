#pragma once

#include <optional>

#include "platform/device.h"

// The two records that the terminal keeps between runs.
namespace zelvane {

/// The user name of the remembered login, if there is one.
std::optional<QString> remembered_user(const Device& device);
void read_remembered_password(const Device& device, std::function<void(QString)> done);

/// The password goes to protected storage and nowhere else.
void save_logindetails_fn(const Device& device, const QString& user, const QString& password);
void clear_logindetails_fn(const Device& device);

/// The store identifier, which the first call of an installation makes.
QString read_lastlogin_remember_fn(const Device& device);

} // namespace zelvane
