/*
 * Starts the practice server from the command line, prints where and how to log in, and runs the
 * event loop until the program ends.
 */
#include <iostream>
#include <stdexcept>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "practice_server/program/options.h"
#include "practice_server/program/ports.h"

namespace {

/// Runs on steadily from the present time, so that setting the date cannot upset a countdown.
practice::Server::Clock steady_clock() {
    QElapsedTimer timer;
    timer.start();
    return [timer, start = QDateTime::currentDateTimeUtc()] {
        return start.addMSecs(timer.elapsed());
    };
}

int serve(const practice::Options& options) {
    const practice::Settings& settings = options.settings;
    // The server comes before the ports because their handlers refer to it, and so it is also
    // destroyed after them.
    practice::Server server(settings, steady_clock(), practice::seeded_chance(options.seed));
    const practice::Ports ports(server, options.host, options.port);
    std::cout << "Practice server: " << ports.base_url().toString().toStdString() << '\n'
              << "Log in as " << settings.user.toStdString() << " with the password "
              << settings.password.toStdString() << '\n'
              << std::flush;
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char* argv[]) {
    // Stands outside the try block because both reading the arguments and naming the program in
    // the error message need it.
    const QCoreApplication application(argc, argv);
    try {
        return serve(practice::read_options(QCoreApplication::arguments()));
    } catch (const std::runtime_error& error) {
        std::cerr << QCoreApplication::applicationName().toStdString() << ": " << error.what()
                  << '\n';
        return EXIT_FAILURE;
    }
}
