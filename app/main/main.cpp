#include <cstdio>

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlEngineExtensionPlugin>

#include "app/base_url.h"
#include "app/game_terminal.h"
#include "app/qml/terminal_view.h"
#include "platform/qt/qt_device.h"

Q_IMPORT_QML_PLUGIN(ZelvanePlugin)

namespace {

[[noreturn]] void refuse(const QString& reason) {
    std::fprintf(stderr, "zelvane: %s\n", qPrintable(reason));
    std::exit(EXIT_FAILURE);
}

// This runs before the application object is made, so that help and refusals need no display.
QUrl read_base_url(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription("The Zelvane retail betting terminal.");
    parser.addOption({{"h", "help"}, "Displays this help."});
    parser.addVersionOption();
    parser.addOption(
        {"server", "The game server, as http://HOST:PORT. Default: ZELVANE_SERVER_URL.", "URL"});
    if (!parser.parse(arguments)) {
        refuse(parser.errorText());
    }
    if (parser.isSet("version")) {
        parser.showVersion();
    }
    if (parser.isSet("help")) {
        std::fputs(qPrintable(parser.helpText().replace("<executable_name>", "zelvane")), stdout);
        std::exit(EXIT_SUCCESS);
    }

    const QString text = parser.isSet("server")
                             ? parser.value("server")
                             : qEnvironmentVariable("ZELVANE_SERVER_URL", BUILT_IN_SERVER_URL);
    if (text.isEmpty()) {
        refuse("no game server: give --server http://HOST:PORT or set ZELVANE_SERVER_URL");
    }
    const std::optional<QUrl> url = zelvane::parse_base_url(text);
    if (!url) {
        refuse("the game server's URL must be http://HOST[:PORT] or https://HOST[:PORT]");
    }
    return *url;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication::setOrganizationName("zelvane");
    QCoreApplication::setApplicationName("zelvane");
    QCoreApplication::setApplicationVersion(zelvane::version_no);
    const QUrl base_url = read_base_url({argv, argv + argc});

    const QGuiApplication application(argc, argv);
    zelvane::QtDevice device;
    zelvane::GameTerminal terminal(base_url, device.device());
    zelvane::TerminalView view(terminal);
    view.fit_screen();
    return QGuiApplication::exec();
}
