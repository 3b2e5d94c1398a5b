/*
 * Tests the lobby between login and games: the balance refresh on each return, the start call that
 * opens a game, the back key, and the panel that changes the password. Every test begins logged
 * in, and replies are held back until the test gives them, so late, repeated and faulty ones can
 * be tried on a chosen screen. The two-digit game serves as the usual way out of the lobby and
 * back.
 */
#include "tests/support/ticket_games.h"

namespace zelvane::test {
namespace {

class LobbyTest : public TicketGameTest {
protected:
    LobbyTest() : TicketGameTest(two_digit_game) {}

    void SetUp() override { log_in(); }

    QString balance() const { return text("text_obj_4.balance_txt"); }

    // Each round trip posts a new credit call, which stays pending until a test answers it.
    void leave_and_return() {
        enter();
        press(game.close_button);
    }
};

TEST_F(LobbyTest, EachEntryStopsAllSoundAndRefreshesTheBalance) {
    // Scripted before the return, because the random number becomes the cookie value in the
    // refresh URL.
    device.random.script = {0.5};
    leave_and_return();
    EXPECT_EQ(heard().back(), "stop");
    EXPECT_EQ(request("credit").url, "http://game.test:8080/api/credit?api_token=T0KEN&cookie=0.5");
    EXPECT_EQ(request("credit").form, Variables());
    // Large enough that default number formatting, with its six significant digits, would round it
    // or switch to an exponent.
    answer("credit", {{"status", true}, {"credit", 12345678.5}});
    EXPECT_EQ(balance(), "12345678.5");
}

TEST_F(LobbyTest, ARefreshThatBringsNoBalanceChangesNothing) {
    // The refusal carries a credit that must be ignored, and "inf" is text that a number
    // conversion may accept although it is no usable balance.
    for (const char* body : {R"({"status": false, "credit": 1})", R"({"status": true})",
                             R"({"status": true, "credit": "inf"})", "<html>"}) {
        leave_and_return();
        answer_text("credit", body);
        EXPECT_EQ(balance(), "1000") << body;
    }
}

TEST_F(LobbyTest, ALateRefreshCountsInALaterLobbyButNotInAGame) {
    leave_and_return();
    leave_and_return();
    // Two refreshes are pending, and this answers the one from the first return, while the second
    // lobby visit is on screen.
    answer("credit", {{"status", true}, {"credit", 20}});
    EXPECT_EQ(balance(), "20");

    enter();
    // The other refresh arrives inside the game. Had it been applied, the balance after the stake
    // would come from 30 and not read 998.00.
    answer("credit", {{"status", true}, {"credit", 30}});
    press(game.spot);
    EXPECT_EQ(text(game.balance_text), "998.00");
}

TEST_F(LobbyTest, AStartCallThatOpensNoGame) {
    struct Case {
        const char* body;
        int screen;
        const char* error;
    };
    // Only a real boolean counts as an answer: text, 0, 1 or an array leave the lobby as it was.
    // Among refusals, "Game blocked" is replaced by a fixed text, "User blocked" leads to the
    // login without a word, and other messages are shown as sent. A true status without the game's
    // values, or a reply that is not JSON, also ends at the login.
    const std::vector<Case> cases{
        {R"({"status": "true", "message": "Unheard"})", 2, ""},
        {R"({"status": 0, "message": "User blocked"})", 2, ""},
        {R"({"status": 1})", 2, ""},
        {"[]", 2, ""},
        {R"({"status": false, "message": "Game blocked"})", 2, "Could Not Connect To Server"},
        {R"({"status": false, "message": "Closed today"})", 2, "Closed today"},
        {R"({"status": false, "message": "User blocked"})", 1, ""},
        {R"({"status": true})", 1, ""},
        {"<html>", 1, ""}};
    // A start call that fails in transport comes first, to prove that it does not block the
    // attempts after it.
    tap(game.lobby_button);
    fail("start");
    for (const Case& row : cases) {
        if (screen() == 1) {
            log_in();
        }
        tap(game.lobby_button);
        answer_text("start", row.body);
        ASSERT_EQ(screen(), row.screen) << row.body;
        EXPECT_EQ(text("error_txt"), row.error) << row.body;
    }
}

TEST_F(LobbyTest, AStartReplyThatLacksANeededValueShowsTheLogin) {
    // Each key is sent as null, which must count as missing just as an absent one would.
    for (const char* key : {"credit", "game_time", "time", "game_play", "next_draw"}) {
        enter(50, {{key, QJsonValue()}});
        EXPECT_EQ(screen(), 1) << key;
    }
}

TEST_F(LobbyTest, OfSeveralStartRepliesOnlyTheFirstActs) {
    // Three different buttons leave three start calls pending. The first reply belongs to the
    // two-digit game, so that one must open.
    for (const GameCase& pressed : {two_digit_game, sixteen_card_game, ten_number_game}) {
        tap(pressed.lobby_button);
    }
    answer("start", start_reply(50));
    // Neither this credit of 3 and time of 45 nor the block after it may act: the balance still
    // comes from the first reply, and the countdown goes from 50 to 49.
    answer("start", with(start_reply(50), {{"credit", 3}, {"game_time", 45}}));
    answer("start", {{"status", false}, {"message", "User blocked"}});

    ASSERT_EQ(screen(), game.screen);
    press(game.spot);
    EXPECT_EQ(text(game.balance_text), "998.00");
    pass_seconds(1);
    EXPECT_EQ(text(game.countdown_text), "49");
}

TEST_F(LobbyTest, TheBackKeyLeavesTheLobbyAndTwoOfTheGames) {
    for (const GameCase& played : ticket_games) {
        tap(played.lobby_button);
        answer("start", with(start_reply(50), {{played.elapsed_key, 40}}));
        terminal.key_down_fn();
        // The ten-number game goes back to the lobby on the key itself. The others ignore it and
        // need their close button.
        if (played.screen != ten_number_game.screen) {
            ASSERT_EQ(screen(), played.screen);
            press(played.close_button);
        }
        ASSERT_EQ(screen(), 2) << played.name;
    }
    tap("pelmo_TripleChance");
    ASSERT_EQ(screen(), 3);
    terminal.key_down_fn();
    // Each return to the lobby left one unanswered credit call, the live game's included.
    EXPECT_EQ(pending("credit"), 7);
    EXPECT_EQ(device.system.exits, 0);

    // The fake device counts exits instead of ending the process, so the close button can be tried
    // after the key.
    terminal.key_down_fn();
    EXPECT_EQ(device.system.exits, 1);
    press("closeLobby");
    EXPECT_EQ(device.system.exits, 2);
}

TEST_F(LobbyTest, TheBackgroundStopsWhatPlaysButNeitherTheCountdownNorLaterSounds) {
    enter(12);
    heard();
    // "stop" comes from going to the background. A second later the countdown passes from 12 to 11
    // and plays its warning, so both time and sound go on.
    terminal.onDeactivate();
    pass_seconds(1);
    EXPECT_EQ(heard(), (QStringList{"stop", "no_more_sound"}));
}

class PasswordPanelTest : public LobbyTest {
protected:
    // The order matters: submit() pairs these with its texts by position, and typed() joins them
    // in the same order.
    static constexpr std::array fields{"changePwd_bg.crntpassword", "changePwd_bg.newpassword",
                                       "changePwd_bg.confirmpassword"};

    void submit(const QStringList& texts = {"old", "a+b", "a+b"}) const {
        for (int i = 0; const char* field : fields) {
            type(field, texts[i++]);
        }
        press("changePwd_bg.changepassword_btn");
    }

    QString typed() const { return text(fields[0]) + text(fields[1]) + text(fields[2]); }
    QString message() const { return text("changePwd_bg.passwordmessage"); }
};

TEST_F(PasswordPanelTest, ChecksTheFieldsBeforeItSends) {
    // Each row leaves out a different field. The two letters that remain show that this check
    // keeps what was typed, whereas a mismatch clears all three fields.
    for (const QStringList& texts : Rows{{"", "a", "a"}, {"a", "", "a"}, {"a", "a", ""}}) {
        submit(texts);
        EXPECT_EQ(message(), "All fields are required!");
        EXPECT_EQ(typed(), "aa");
    }
    submit({"old", "new", "New"});
    EXPECT_EQ(message(), "Password Not Matching!");
    EXPECT_EQ(typed(), "");
    EXPECT_EQ(pending("changepassword"), 0);
}

TEST_F(PasswordPanelTest, ChangesThePasswordOnceAShowing) {
    submit();
    // The second submit must post nothing. If it did, its call would still be pending at the zero
    // check after the success.
    submit();
    EXPECT_EQ(request("changepassword").form,
              (Variables{{"new_password", "a+b"}, {"old_password", "old"}}));
    answer("changepassword", {{"status", true}});
    EXPECT_EQ(message(), "PassWord Changed Successfully");
    EXPECT_EQ(typed(), "");
    submit();
    EXPECT_EQ(pending("changepassword"), 0);

    // The block lasts only as long as this showing of the lobby; coming back allows another
    // change.
    leave_and_return();
    submit();
    EXPECT_EQ(pending("changepassword"), 1);
}

TEST_F(PasswordPanelTest, EveryFailureSaysWhyAndAllowsAnotherTry) {
    submit();
    fail("changepassword");
    EXPECT_EQ(message(), "Error!!!!");
    submit();
    // This call takes its refusal text from "msg", while the login and start calls use "message".
    answer("changepassword", {{"status", false}, {"msg", "Wrong password"}});
    EXPECT_EQ(message(), "Wrong password");
    submit();
    answer_text("changepassword", "<html>");
    EXPECT_EQ(message(), "Error!!!!");
    submit();
    EXPECT_EQ(pending("changepassword"), 1);
}

TEST_F(PasswordPanelTest, KeepsNothingTypedOnceItIsClosed) {
    for (const QString cancel : {"passwordClose", "cancelpassword_btn"}) {
        tap("changePwd");
        EXPECT_TRUE(visible("changePwd_bg"));
        // On the second pass this also proves that the error left by the first one is gone when
        // the panel opens again.
        EXPECT_EQ(message(), "");
        submit({"old", "", ""});
        tap("changePwd_bg." + cancel);
        EXPECT_FALSE(visible("changePwd_bg"));
        EXPECT_EQ(typed(), "");
    }
}

} // namespace
} // namespace zelvane::test
