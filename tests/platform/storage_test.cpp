/*
 * Checks what outlasts a process. The fixture runs the small program again and again with one
 * temporary home; each run prints what it finds remembered and then stores its two arguments, so
 * the output of one run shows what the run before has kept. A search through the home's files
 * shows whether a secret was written in the clear.
 */
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include "platform/qt/qt_records.h"

namespace zelvane {
namespace {

constexpr auto password = "a+b &c=%41 é";

/// Runs programs for a user who has an empty home, no session bus and no sound device.
class Storage : public testing::Test {
protected:
    std::string run(const QString& program, const QStringList& arguments) {
        QProcess process;
        // Replaces the whole environment, so the keyring, session and settings of whoever runs the
        // tests stay out of it.
        process.setEnvironment({"PATH=" + qEnvironmentVariable("PATH"), "LANG=C.UTF-8",
                                "HOME=" + home_.path(), "XDG_RUNTIME_DIR=" + home_.path(),
                                "PULSE_SERVER=unix:/nonexistent",
                                "ASAN_OPTIONS=" + qEnvironmentVariable("ASAN_OPTIONS")});
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished());
        complaints_ = process.readAllStandardError().toStdString();
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << complaints_;
        EXPECT_EQ(process.exitCode(), 0) << complaints_;
        return process.readAllStandardOutput().toStdString();
    }

    std::string run_with_keyring(const QStringList& arguments) {
        return run("dbus-run-session",
                   QStringList{WITH_KEYRING_SCRIPT, ONE_RUN_PROGRAM} + arguments);
    }

    bool any_file_holds(const QByteArray& text) const {
        QDirIterator files(home_.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QFile::ReadOnly) && file.readAll().contains(text)) {
                return true;
            }
        }
        return false;
    }

    QTemporaryDir home_;
    std::string complaints_;
};

TEST_F(Storage, AKeyringKeepsTheLastSecretWrittenBeforeTheExit) {
    // Prints a bare separator, as nothing is remembered yet. The program writes another password
    // just before this one and exits at once, so the next run shows whether the last write won and
    // was finished.
    EXPECT_EQ(run_with_keyring({"agent", password}), "|");
    EXPECT_TRUE(any_file_holds("agent"));
    EXPECT_FALSE(any_file_holds("a+b"));

    EXPECT_EQ(run_with_keyring({" ", " "}), "agent|" + std::string(password));
    // The single spaces stored by the run before come back untrimmed.
    EXPECT_EQ(run_with_keyring({}), " | ");
}

TEST_F(Storage, WithNoKeyringOnlyTheRecordIsKeptAndNothingComplains) {
    EXPECT_EQ(run(ONE_RUN_PROGRAM, {"agent", password}), "|");
    EXPECT_EQ(complaints_, "");
    // Without a keyring the password must be dropped, not put into a file instead.
    EXPECT_FALSE(any_file_holds("a+b"));
    EXPECT_EQ(run(ONE_RUN_PROGRAM, {}), "agent|");
}

TEST_F(Storage, AFlushWritesItsOwnRecordAtOnce) {
    // Set before the records are made, so that they are kept in the temporary home.
    qputenv("XDG_CONFIG_HOME", home_.path().toLocal8Bit());
    QtRecords records;
    records.write("store", "store_id", "q17w42");
    // The same key in another group must stay empty.
    EXPECT_EQ(records.read("login", "store_id"), "");
    records.flush("store");
    // The records object still exists here, so the text got to disk by the flush and not by its
    // destructor.
    EXPECT_TRUE(any_file_holds("q17w42"));
}

} // namespace
} // namespace zelvane
