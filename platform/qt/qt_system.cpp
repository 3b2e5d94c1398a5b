/*
 * Leaves exit and links to Qt, and asks the Android window or the desktop's screen saver service
 * to keep the display lit. That request goes to the worker, since reaching a system service may
 * block.
 */
#include "platform/qt/qt_system.h"

#include <QCoreApplication>
#include <QDesktopServices>

#ifdef Q_OS_ANDROID
#include <QJniObject>
#else
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#endif

namespace zelvane {
namespace {

#ifdef Q_OS_ANDROID

void keep_display_lit() {
    using Android = QNativeInterface::QAndroidApplication;
    // Android lets only its main thread change a window's flags.
    Android::runOnAndroidMainThread([] {
        constexpr jint flag_keep_screen_on = 0x80;
        const QJniObject activity = Android::context();
        activity.callObjectMethod("getWindow", "()Landroid/view/Window;")
            .callMethod<void>("addFlags", "(I)V", flag_keep_screen_on);
    });
}

#else

/// The service holds the request for as long as this process stays on the bus.
void keep_display_lit() {
    const QString service = "org.freedesktop.ScreenSaver";
    auto request =
        QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, "Inhibit");
    request.setArguments({"Zelvane", "The terminal is in use"});
    // No answer is awaited, so a desktop without this service just keeps its usual behaviour.
    QDBusConnection::sessionBus().asyncCall(request);
}

#endif

} // namespace

void QtSystem::exit_application() {
    QCoreApplication::exit();
}

void QtSystem::open_in_browser(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

void QtSystem::keep_awake() {
    // Later calls find the flag set and do nothing.
    if (!std::exchange(awake_, true)) {
        worker_.run(keep_display_lit);
    }
}

} // namespace zelvane
