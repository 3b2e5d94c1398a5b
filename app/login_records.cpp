#include "app/login_records.h"

namespace zelvane {
namespace {

constexpr const char* remember_record = "zelvane_remember";
constexpr const char* store_record = "zelvane_lastlogin_storeId";

void write_login(const Device& device, const QString& remember, const QString& user,
                 const QString& password) {
    device.records.write(remember_record, "remember", remember);
    device.records.write(remember_record, "username", user);
    device.secrets.write(remember_record, "password", password);
}

QString new_store_id(const Device& device) {
    const QString letters = "aqwertyuiopsdfghjklzxcvbnm";
    const auto letter = [&] { return letters[device.random.index(26)]; };
    QString id = letter();
    id += QString::number(device.clock.now().toMSecsSinceEpoch());
    id += letter();
    return id + QString::number(device.random.index(1000));
}

} // namespace

std::optional<QString> remembered_user(const Device& device) {
    if (device.records.read(remember_record, "remember") != "true") {
        return std::nullopt;
    }
    return device.records.read(remember_record, "username");
}

void read_remembered_password(const Device& device, std::function<void(QString)> done) {
    device.secrets.read(remember_record, "password", std::move(done));
}

void save_logindetails_fn(const Device& device, const QString& user, const QString& password) {
    write_login(device, "true", user, password);
    device.records.flush(remember_record);
}

void clear_logindetails_fn(const Device& device) {
    write_login(device, "false", " ", " ");
}

QString read_lastlogin_remember_fn(const Device& device) {
    if (device.records.read(store_record, "tavrin_lastlogin_remember") == "true") {
        return device.records.read(store_record, "store_id");
    }
    QString store_id = new_store_id(device);
    device.records.write(store_record, "tavrin_lastlogin_remember", "true");
    device.records.write(store_record, "store_id", store_id);
    device.records.flush(store_record);
    return store_id;
}

} // namespace zelvane
