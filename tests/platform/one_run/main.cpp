// One run of a program on the real device: prints the user name and password that are remembered,
// remembers those among its arguments, clicks, and exits at once.

#include <iostream>

#include <QCoreApplication>

#include "platform/qt/qt_device.h"

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    zelvane::QtDevice real;
    const zelvane::Device device = real.device();

    device.system.keep_awake();
    device.speaker.play({"clicksnd"});
    device.secrets.read("login", "password", [&](const QString& password) {
        std::cout << qUtf8Printable(device.records.read("login", "username") + '|' + password);
        if (arguments.size() == 3) {
            device.records.write("login", "username", arguments[1]);
            device.secrets.write("login", "password", "an earlier password");
            device.secrets.write("login", "password", arguments[2]);
        }
        device.system.exit_application();
    });
    return QCoreApplication::exec();
}
