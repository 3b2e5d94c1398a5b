/*
 * Runs the terminal's program as a process to test its options, its refusals and its opening
 * window, and then tests remembering a login through two real runs against a server process.
 * run_to_end() collects the exit code and both output streams for the command-line tests. The last
 * test also searches the traces and the files in the home folder for secrets, so it has to run in
 * a home of its own.
 */
#include <QDirIterator>
#include <QJsonDocument>
#include <QUrlQuery>

#include "tests/window/traces.h"
#include "tests/window/window_test.h"

namespace zelvane::test {
namespace {

using testing::HasSubstr;
using testing::Not;

struct Ending {
    int code;
    std::string output;
    std::string complaint;
};

/// Runs the terminal's program with no display, so that it fails should it go on to open a window.
Ending run_to_end(const QStringList& arguments, const QStringList& environment = {}) {
    QProcess program;
    // This replaces the whole environment and does not add to it, so a server URL set for the
    // tests does not reach the program either.
    program.setEnvironment(environment + QStringList{"LANG=C.UTF-8"});
    program.start(TERMINAL_PROGRAM, arguments);
    EXPECT_TRUE(program.waitForFinished(60000));
    // Tells a crash apart from a program that ends by itself with a code other than 0.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    return {program.exitCode(), program.readAllStandardOutput().toStdString(),
            program.readAllStandardError().toStdString()};
}

TEST(Program, TellsItsOptionsAndItsVersion) {
    const Ending help = run_to_end({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_THAT(help.output, HasSubstr("--server"));
    const Ending version = run_to_end({"--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.output, "zelvane 1.6\n");
}

TEST(Program, RefusesAMissingOrMalformedBaseUrlInOneLine) {
    // Each row holds the arguments and the variable's value. Three rows set a faulty option beside
    // a good URL, to show that the program does not fall back on the variable. Port 99999 lies
    // above the highest, 65535.
    const std::pair<QStringList, QString> faults[] = {
        {{}, ""},
        {{}, "game.test"},
        {{"--server"}, "http://game.test"},
        {{"--server", "ftp://game.test"}, "http://game.test"},
        {{"--server", "http://game.test:99999"}, ""},
        {{"--colour"}, "http://game.test"},
    };
    for (const auto& [arguments, variable] : faults) {
        SCOPED_TRACE(qPrintable(arguments.join(' ') + " with " + variable));
        const Ending ending = run_to_end(arguments, {"ZELVANE_SERVER_URL=" + variable});
        EXPECT_NE(ending.code, 0);
        EXPECT_EQ(ending.output, "");
        // The expression must match the whole text, so exactly one line is allowed.
        EXPECT_THAT(ending.complaint, testing::MatchesRegex("zelvane: [^\n]+\n"));
    }
}

TEST(Program, OpensItsWindowOnTheOptionsUrlOrElseTheEnvironments) {
    // In the second row the option wins, and the malformed variable beside it must not even raise
    // a complaint.
    const std::pair<QStringList, const char*> starts[] = {
        {{}, "http://game.test"}, {{"--server", "http://game.test"}, "malformed"}};
    for (const auto& [arguments, variable] : starts) {
        qputenv("ZELVANE_SERVER_URL", variable);
        EXPECT_EQ(run_to_first_frame(arguments).complaints, "") << variable;
    }
}

bool any_file_holds(const QByteArray& text) {
    QDirIterator files(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        // Compares raw bytes, so text is found only where it is stored as it stands. A file that
        // cannot be opened is passed over.
        if (file.open(QFile::ReadOnly) && file.readAll().contains(text)) {
            return true;
        }
    }
    return false;
}

QString store_id_sent(const RealRun& run) {
    return QUrlQuery(QString(run.http.last_body["login"])).queryItemValue("store_id");
}

/// Buys a ticket and greets the draw feed.
void do_some_business(RealRun& run) {
    Counter& counter = run.counter;
    counter.click(two_digit_screen.lobby_button);
    counter.await_screen(6);
    counter.click("dbl_double_window.point_47");
    counter.click(two_digit_screen.buy_button);
    run.http.await_replies();
    EXPECT_THAT(counter.text(two_digit_screen.info_line).toStdString(),
                HasSubstr("Your Bet has been Accepted"));
    counter.click(two_digit_screen.close_button);
    counter.click(live_screen.lobby_button);
    wait_until("live betting",
               [&] { return counter.text(live_screen.info_line) == "Place your chips"; });
    EXPECT_EQ(counter.text(live_screen.balance).toDouble(), 9998);
}

TEST(RealDevice, RemembersTheLoginForTheNextRunAndLeaksNoSecret) {
    // An assertion ends the test at once, so a user's real home is neither written to nor
    // searched.
    ASSERT_TRUE(QDir::homePath() == qEnvironmentVariable("XDG_RUNTIME_DIR"))
        << "Run this through CTest, which gives it a home and a keyring of its own";
    // Holds characters that a form has to encode, so it comes back right only if it is stored and
    // sent unchanged.
    const QByteArray password = "Kx7a+b &c=%41";
    const ServerProcess server({"--password", password, "--draw-seconds", "3600"});
    QString store_id;
    QByteArray token;
    {
        // The first run is destroyed at the end of this block, so the second knows only what was
        // stored.
        RealRun first(server.url());
        // Only listens: the token is copied from the login's reply, to be searched for at the end.
        first.http.on_outcome = [&](const QString& operation, const HttpOutcome& outcome) {
            if (operation == "login") {
                const auto reply = QJsonDocument::fromJson(std::get<QByteArray>(outcome));
                token = reply["api_token"].toString().toUtf8();
            }
        };
        first.counter.click("remember_btn");
        first.counter.submit_login("agent", password);
        first.counter.await_screen(2);
        store_id = store_id_sent(first);
        do_some_business(first);
    }

    RealRun second(server.url());
    EXPECT_EQ(second.counter.text("username_txt"), "agent");
    EXPECT_EQ(second.counter.state("remember_btn"), 2);
    // The user name is there at once, but the password may come later and has to be in the field
    // before the login is sent.
    wait_until("the password", [&] { return !second.counter.text("password_txt").isEmpty(); });
    second.counter.click("submit_btn");
    second.counter.await_screen(2);
    EXPECT_EQ(store_id_sent(second), store_id);

    // Finding the store id, and the word "login" in the traces, proves that both searches work.
    // Without that, the secrets could seem absent merely because nothing was searched.
    EXPECT_TRUE(!store_id.isEmpty() && any_file_holds(store_id.toUtf8()));
    EXPECT_THAT(traces().toStdString(), HasSubstr("login"));
    // The password's first letters read the same in any encoding of a form.
    for (const QByteArray& secret : {password.left(4), token}) {
        EXPECT_THAT(traces().toStdString(), Not(HasSubstr(secret.toStdString())));
        EXPECT_FALSE(any_file_holds(secret)) << secret.data();
    }
}

} // namespace
} // namespace zelvane::test
