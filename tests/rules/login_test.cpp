/*
 * Tests the login screen from the typed fields to the lobby: what the call sends, how replies are
 * judged, the forced download for another version, and what the device remembers. The fake device
 * stands in for network, records, secret store, clock and random numbers, and the tests inspect it
 * directly. Some tests pass through the lobby and back, because stored logins are filled in when
 * the screen is shown again.
 */
#include "tests/support/terminal_test.h"

namespace zelvane::test {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

// The smallest reply these tests treat as a success. Cases change single values with with(), so a
// failure can be traced to that value.
const QJsonObject accepted{
    {"status", true}, {"version", "1.6"}, {"uid", "7"}, {"credit", "12.5"}, {"api_token", "T0KEN"}};

class LoginTest : public TerminalTest {
protected:
    void submit(const QString& password = "secret") const {
        type("username_txt", "agent");
        type("password_txt", password);
        tap("submit_btn");
    }

    /// From the lobby.
    void return_to_login() {
        tap("Tavrin_DoubleChance");
        // A blocked user is sent from the lobby to the login, which makes this refusal a short way
        // back.
        answer("start", {{"status", false}, {"message", "User blocked"}});
        // Drops calls left from the lobby, so that later checks see only what the login itself
        // posts.
        device.http.pending.clear();
    }

    // Besides checking the failure, this submits again and leaves that login call pending. The
    // caller's next answer or failure uses it, so the calls must alternate.
    void expect_another_try(const QString& message) {
        ASSERT_EQ(screen(), 1);
        EXPECT_EQ(text("error_txt"), message);
        EXPECT_FALSE(visible("loading_img"));
        submit();
        EXPECT_EQ(pending("login"), 1);
        EXPECT_EQ(text("error_txt"), "");
    }
};

TEST_F(LoginTest, SendsWhatWasTypedOnceAndWaits) {
    EXPECT_TRUE(device.system.awake);
    device.random.script = {0.25};
    // Plus, ampersand, equals and percent signs have meaning in form data, so they show whether
    // the password is encoded properly.
    submit("a+b &c=%41");
    // The second tap must add neither a call nor a click sound while the first is waiting.
    tap("submit_btn");

    EXPECT_EQ(pending("login"), 1);
    EXPECT_EQ(request("login").url, "http://game.test:8080/api/login?0.25");
    const QString store_id = device.records.values["zelvane_lastlogin_storeId/store_id"];
    EXPECT_EQ(request("login").form, (Variables{{"username", "agent"},
                                                {"password", "a+b &c=%41"},
                                                {"store_id", store_id},
                                                {"dev", "2"}}));
    EXPECT_EQ(heard(), QStringList{"click_snd"});
    EXPECT_TRUE(visible("loading_img"));
    EXPECT_EQ(text("password_txt"), "");
}

TEST_F(LoginTest, AnAcceptedLoginShowsTheLobby) {
    submit();
    // A status of 1 and a version sent as a number must pass just like true and "1.6".
    answer("login", with(accepted, {{"status", 1}, {"version", 1.6}}));
    ASSERT_EQ(screen(), 2);
    EXPECT_EQ(text("text_obj_3.player_txt"), "Welcome, agent");
    EXPECT_EQ(text("text_obj_4.balance_txt"), "12.5");
}

TEST_F(LoginTest, EveryFailureSaysWhyAndAllowsAnotherTry) {
    submit();
    // The tags must appear as plain text, so the message may not be treated as markup.
    answer("login", {{"status", false}, {"message", "<b>Wrong</b> password"}});
    expect_another_try("<b>Wrong</b> password");
    answer_text("login", "[true]");
    expect_another_try("");

    for (const HttpFailure failure : {HttpFailure::network, HttpFailure::security}) {
        fail("login", failure);
        expect_another_try("Network Error!!!");
    }
    // A page like this can come from a Wi-Fi portal with a successful HTTP status, so the body has
    // to be checked too.
    answer_text("login", "<html>Welcome to our Wi-Fi</html>");
    expect_another_try("Network Error!!!");
    for (const char* key : {"uid", "credit", "api_token"}) {
        answer("login", with(accepted, {{key, QJsonValue()}}));
        expect_another_try("Network Error!!!");
    }
}

TEST_F(LoginTest, AnotherVersionLeavesOnlyTheDownloadAndThenTheExit) {
    submit();
    // Versions are compared as text: "1.60" differs from "1.6" although the numbers are equal.
    answer("login", with(accepted, {{"version", "1.60"}}));
    EXPECT_TRUE(visible("version_available"));
    EXPECT_TRUE(visible("loading_img"));
    submit();
    EXPECT_THAT(device.http.pending, IsEmpty());

    tap("version_available");
    pass_seconds(1);
    // The first tap sets the exit two seconds ahead. This one, a second later, opens the download
    // again but must not postpone it, so one more second is enough.
    tap("version_available");
    EXPECT_EQ(device.system.opened, QStringList(2, "http://game.test:8080/downloads/zelvane.apk"));
    EXPECT_EQ(device.system.exits, 0);
    pass_seconds(1);
    EXPECT_EQ(device.system.exits, 1);
}

TEST_F(LoginTest, TheLoginIsRememberedAtTheSubmitWithThePasswordKeptApart) {
    tap("remember_btn");
    // Ticking the box stores nothing by itself; the submit does.
    EXPECT_FALSE(device.records.values.contains("zelvane_remember/remember"));
    submit();
    EXPECT_EQ(device.secrets.values, (Variables{{"zelvane_remember/password", "secret"}}));
    EXPECT_THAT(device.records.values.values(), Not(Contains("secret")));
    EXPECT_THAT(device.records.flushed, Contains("zelvane_remember"));

    answer("login", accepted);
    return_to_login();
    // The stored password arrives a frame after the screen is shown, so the fields are read only
    // then.
    pass_frames(1);
    EXPECT_EQ(text("username_txt"), "agent");
    EXPECT_EQ(text("password_txt"), "secret");
    EXPECT_EQ(state("remember_btn"), 2);

    tap("remember_btn");
    log_in();
    // Forgetting overwrites both values with a single space instead of removing them, and the
    // login screen must show that space as an empty field.
    EXPECT_EQ(device.secrets.values["zelvane_remember/password"], " ");
    EXPECT_EQ(device.records.values["zelvane_remember/username"], " ");
    return_to_login();
    pass_frames(1);
    EXPECT_EQ(text("username_txt") + text("password_txt"), "");
    EXPECT_EQ(state("remember_btn"), 1);
}

TEST_F(LoginTest, ASlowKeyringDoesNotOverwriteWhatIsBeingTyped) {
    tap("remember_btn");
    log_in();
    return_to_login();
    // Typed before the frame in which the stored password arrives, so the late value must give
    // way.
    type("password_txt", "ne");
    pass_frames(1);
    EXPECT_EQ(text("password_txt"), "ne");
}

TEST_F(LoginTest, TheStoreIdentifierIsMadeOnceAnInstallation) {
    // A separate device is needed because the fixture's terminal has already started and made its
    // identifier.
    FakeDevice fresh;
    fresh.clock.epoch = QDateTime::fromMSecsSinceEpoch(1772704800123);
    fresh.random.script = {0.05, 0.999, 0.0075};
    // The second start finds the identifier and keeps it: the values stay the same and the single
    // flush comes from the first run. The clock's milliseconds form the middle of the identifier.
    for (int run = 0; run < 2; ++run) {
        const GameTerminal started(QUrl("http://game.test"), fresh.device());
        EXPECT_EQ(fresh.records.values,
                  (Variables{{"zelvane_lastlogin_storeId/store_id", "q1772704800123m7"},
                             {"zelvane_lastlogin_storeId/tavrin_lastlogin_remember", "true"}}));
    }
    EXPECT_EQ(fresh.records.flushed, QStringList{"zelvane_lastlogin_storeId"});
}

TEST_F(LoginTest, OnlyTheCloseControlLeaves) {
    // Unlike in the lobby, the back key does not exit here.
    terminal.key_down_fn();
    EXPECT_EQ(device.system.exits, 0);
    press("closeLogin");
    EXPECT_EQ(device.system.exits, 1);
}

} // namespace
} // namespace zelvane::test
