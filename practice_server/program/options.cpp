/*
 * Turns the command line into Options. The options are declared first with their defaults, then
 * parsed, then checked one at a time, and the first wrong value ends the reading with an exception
 * that carries one line for the user.
 */
#include "practice_server/program/options.h"

#include <limits>
#include <stdexcept>

#include <QCommandLineParser>
#include <QRandomGenerator>

namespace practice {
namespace {

void require(bool condition, const QString& complaint) {
    if (!condition) {
        throw std::runtime_error(complaint.toStdString());
    }
}

void declare_options(QCommandLineParser& parser) {
    // The presets come from a default Settings, so the help text and the values used cannot drift
    // apart.
    const Settings defaults;
    const auto add = [&parser](const QString& name, const QString& value_name,
                               const QString& purpose, const QString& preset) {
        parser.addOption(
            {name, QString("%1 (default: %2).").arg(purpose, preset), value_name, preset});
    };
    parser.setApplicationDescription(
        "A stand-in game server with play points, for this machine only.");
    parser.addHelpOption();
    add("host", "address", "Loopback address to listen on", "127.0.0.1");
    add("port", "number", "Port of the API; 0 picks a free one", "8080");
    add("user", "name", "User name of the agent", defaults.user);
    add("password", "text", "Password of the agent", defaults.password);
    add("balance", "points", "Opening balance", QString::number(defaults.balance));
    add("draw-seconds", "seconds", "Length of a draw",
        QString::number(defaults.draw_length.count()));
    // Has no preset, so that isSet can tell whether a seed was given.
    parser.addOption({"seed", "Makes the results the same on every run.", "number"});
}

// Reads into 64 bits, so a number too large for the final type is still seen and refused by the
// range check. The callers can then narrow the result without loss.
qint64 whole_number(const QCommandLineParser& parser, const QString& name, qint64 least,
                    qint64 most) {
    bool readable = false;
    const qint64 number = parser.value(name).toLongLong(&readable);
    require(readable && least <= number && number <= most,
            QString("--%1 must be a whole number from %2 to %3.").arg(name).arg(least).arg(most));
    return number;
}

Settings read_settings(const QCommandLineParser& parser) {
    bool readable = false;
    const double balance = parser.value("balance").toDouble(&readable);
    // Also refuses nan, for which both comparisons are false.
    require(readable && balance >= 0 && balance <= 1e9,
            "--balance must be a number from 0 to 1000000000.");
    return {.user = parser.value("user"),
            .password = parser.value("password"),
            .balance = balance,
            .draw_length = std::chrono::seconds(whole_number(parser, "draw-seconds", 10, 3600))};
}

} // namespace

Options read_options(const QStringList& arguments) {
    QCommandLineParser parser;
    declare_options(parser);
    // Handles help and unknown options by itself and ends the program there, without an exception.
    parser.process(arguments);
    // The complaint is built even when there is nothing to complain about, so value(0) is used,
    // which gives an empty string for an empty list.
    require(parser.positionalArguments().isEmpty(),
            QString("Unexpected argument '%1'.").arg(parser.positionalArguments().value(0)));

    const QHostAddress host(parser.value("host"));
    // Text that is not an IP address, such as a host name, leaves the address null and fails here
    // too.
    require(host.isLoopback(), "--host must be a loopback address, such as 127.0.0.1.");
    const qint64 seed =
        parser.isSet("seed")
            ? whole_number(parser, "seed", 0, std::numeric_limits<std::uint32_t>::max())
            : QRandomGenerator::global()->generate();
    return {.host = host,
            .port = static_cast<quint16>(whole_number(parser, "port", 0, 65535)),
            .seed = static_cast<std::uint32_t>(seed),
            .settings = read_settings(parser)};
}

} // namespace practice
