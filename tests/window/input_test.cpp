/*
 * Sends mouse, touch and key events to the window and checks what they do to stakes, highlights,
 * calendars, screens and texts. Staking and Removing run over tables of games, while the Input
 * tests name their screens themselves. An item's path is turned into a point, the event is sent
 * there, and the outcome is read from the item's text or state, after a new frame where the change
 * needs one. The last tests follow text to the server and back, to see that it is neither altered
 * nor read as markup.
 */
#include <QTest>

#include "tests/window/play_test.h"

namespace zelvane::test {
namespace {

class Staking : public PlayTest {
protected:
    /// Brings the first spot of the game's play into sight, on a display that stretches the screen.
    QPoint aim_at_spot() {
        // The point is worked out only once the root item has taken the new width, since one found
        // earlier would belong to the old size.
        view.resize(1024, 640);
        wait_until("the new size", [this] { return view.rootObject()->width() == 1024; });
        // With taps that begin "singleBar" the bar is tapped to bring in its board and the second
        // path is the spot. Without a bar nothing is tapped and the first path is the spot.
        const bool on_a_bar = row.taps.first().endsWith("Bar");
        tap_through(row.taps.mid(0, on_a_bar ? 1 : 0));
        return aim_at(row.taps[on_a_bar ? 1 : 0]);
    }

    double coins() const { return number(game.total) / row.coin; }
};

TEST_P(Staking, EachTapStakesOneCoinAndARightClickTakesBack) {
    const QPoint spot = aim_at_spot();
    click_at(spot);
    EXPECT_EQ(coins(), 1);
    // A double click has to count as two taps, so one coin becomes three.
    QTest::mouseDClick(&view, Qt::LeftButton, {}, spot);
    EXPECT_EQ(coins(), 3);

    // The coin goes down when the finger lands, 3 becoming 4, and lifting it must add nothing.
    put_finger(spot);
    EXPECT_EQ(coins(), 4);
    lift_finger(spot);
    EXPECT_EQ(coins(), 4);
    // No frame is awaited between these taps, so both must count even if they fall within one: 4
    // becomes 6.
    for (int quick_tap = 0; quick_tap < 2; ++quick_tap) {
        put_finger(spot);
        lift_finger(spot);
    }
    await_frame();
    EXPECT_EQ(coins(), 6);

    click_at(spot, Qt::RightButton);
    // The play's figure holds for a spot with exactly six coins, so the steps above have to add up
    // to six.
    EXPECT_EQ(coins(), 6 - row.taken_back_of_six);
    EXPECT_EQ(number(game.balance), 1000 - number(game.total));
}

INSTANTIATE_TEST_SUITE_P(Ticket, Staking, testing::ValuesIn(ticket_plays), game_name);
INSTANTIATE_TEST_SUITE_P(Live, Staking, testing::Values(live_play), game_name);

struct DigitGame {
    const GameScreen* game;
    QString single;
    QString remove;
};

class Removing : public GameTableTest<DigitGame> {
protected:
    // Searches all the screen's texts joined together, so it does not matter which item shows the
    // warning.
    bool warns() const { return texts("").join(' ').contains("Taps now remove coins"); }
};

TEST_P(Removing, IsAnnouncedUntilACoinIsChosenOrBettingCloses) {
    tap_through({"singleBar", row.single});
    EXPECT_FALSE(warns());
    tap(row.remove);
    EXPECT_TRUE(warns());
    tap("tripple_fun_coin_5");
    EXPECT_FALSE(warns());

    // Removal is switched on once more so that the countdown, and not the choice of a coin, is
    // what ends it.
    tap(row.remove);
    EXPECT_TRUE(warns());
    pass_until([this] { return text(game.countdown) == "04"; });
    EXPECT_FALSE(warns());
}

INSTANTIATE_TEST_SUITE_P(
    , Removing,
    testing::Values(DigitGame{&three_digit_screen, "single_window2.single_5", "triple_remove_btn"},
                    DigitGame{&live_screen, "single_window.single_5", "triple90_remove_btn"}),
    game_name);

using Input = WindowTest;

TEST_F(Input, AHighlightEndsWhenTheMouseLeavesOrTheFingerLifts) {
    enter(two_digit_screen);
    // Pointing at the line of row 4 must light spot 47 just as pointing at the spot does. State 2
    // is lit and state 1 is plain.
    const QString line = "dbl_double_window.double_row_4";
    const QString spot = "dbl_double_window.point_47";
    for (const QString& hovered : {spot, line}) {
        QTest::mouseMove(&view, aim_at(hovered));
        await_frame();
        EXPECT_EQ(state(spot), 2);
        QTest::mouseMove(&view, aim_at(two_digit_screen.balance));
        await_frame();
        EXPECT_EQ(state(spot), 1);
    }

    // A coin beyond the balance stakes nothing, so only the highlight shows.
    tap("Asingle_0");
    tap("double_fun_coin_1000");
    for (const QString& touched : {spot, line}) {
        SCOPED_TRACE(qPrintable(touched));
        const QPoint point = aim_at(touched);
        put_finger(point);
        await_frame();
        EXPECT_EQ(state(spot), 2);
        lift_finger(point);
        await_frame();
        EXPECT_EQ(state(spot), 1);
    }

    const QString neighbour = "dbl_double_window.point_48";
    put_finger(aim_at(neighbour));
    // The finger lands on 48 and lifts from 47, so both the spot it left and the one it ended on
    // are checked for a highlight that stays behind.
    slide_finger(aim_at(spot));
    // The countdown's next second makes a frame, and with it Qt hovers under the finger.
    pass_seconds(1);
    lift_finger(aim_at(spot));
    await_frame();
    EXPECT_EQ(state(neighbour), 1);
    EXPECT_EQ(state(spot), 1);
}

TEST_F(Input, ACalendarTurnsToAnotherMonthAndYear) {
    enter(two_digit_screen);
    const QString section = "double_info_page.info_result.";
    const QString calendar = section + "resultCalendar";
    tap_through({"double_info_btn", "double_info_page.result_btn", section + "clander1",
                 calendar + ".monthPickerCB"});
    // Opening the calendar and its month list must not write a date; only picking a day does.
    EXPECT_EQ(text(section + "select_date"), "");
    click_text(calendar, "February");

    const QQuickItem& stepper = item(calendar + ".yearPickerNS");
    // Ten units in from the left edge is where the stepper goes back. A double click there is two
    // steps, from 2026 to 2024.
    const QPoint back = stepper.mapToScene({10, stepper.height() / 2}).toPoint();
    QTest::mouseDClick(&view, Qt::LeftButton, {}, back);
    // The 1st of February 2024 is a Thursday.
    tap(calendar + ".day_32");
    // With Sunday as 0 the 1st stands in cell 4, so the 29th is in cell 4 + 28 = 32. A leap day
    // comes out only if both the month and the year were taken over.
    EXPECT_EQ(text(section + "select_date"), "29/02/2024");
}

TEST_F(Input, EscapeAndBackLeaveOnlyTheLiveGameTheTenNumberGameAndTheLobby) {
    // Pressed before the login too, where it must not exit; the count of exits below covers this
    // press as well.
    QTest::keyClick(&view, Qt::Key_Escape);
    log_in();
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Back}) {
        for (const GameScreen* game : game_screens) {
            tap(game->lobby_button);
            QTest::keyClick(&view, key);
            // Screen 2 is the lobby. A game that ignores the key is still open and has to be
            // closed by its button before the next one can be entered.
            const bool leaves = game == &live_screen || game == &ten_number_screen;
            EXPECT_TRUE(shows_screen(leaves ? 2 : game->screen)) << game->name;
            if (!leaves) {
                tap(game->close_button);
            }
        }
    }

    // The last argument marks the press as a repeat. A key still held after it has left a game
    // must not go on to close the program from the lobby; only a fresh press does.
    QKeyEvent held_down(QEvent::KeyPress, Qt::Key_Escape, {}, {}, true);
    QCoreApplication::sendEvent(&view, &held_down);
    EXPECT_EQ(device.system.exits, 0);
    QTest::keyClick(&view, Qt::Key_Back);
    EXPECT_EQ(device.system.exits, 1);
}

TEST_F(Input, PasswordsAreMaskedAndArriveUnchanged) {
    const auto type_masked = [this](const QString& field, const QString& secret) {
        type(field, secret);
        // The mask's character is taken from the field itself, so the check is that there are as
        // many as were typed and that they are all alike.
        EXPECT_EQ(text(field), QString(secret.size(), text(field).front()));
    };
    type_masked("password_txt", password);
    log_in();

    // These characters mean something in an encoded form: sent as they stand, "+" would arrive as
    // a space and "&" would begin another field. The login at the end asks the server itself which
    // password it holds.
    const QString changed = "%2B +&x=";
    tap("changePwd");
    type_masked("changePwd_bg.crntpassword", password);
    type_masked("changePwd_bg.newpassword", changed);
    type_masked("changePwd_bg.confirmpassword", changed);
    tap("changePwd_bg.changepassword_btn");
    EXPECT_EQ(text("changePwd_bg.passwordmessage"), "PassWord Changed Successfully");
    EXPECT_EQ(text("changePwd_bg.crntpassword"), "");
    EXPECT_EQ(server.answer("login", {{"username", "agent"}, {"password", changed}}, {})["status"],
              true);
}

// A text that read the markup would also warn of the missing picture.
TEST_F(Input, MarkupInAServersMessageIsShownAsItsCharacters) {
    const QString markup = "<img src=missing.png><b>x</b>";
    QString refused = "login";
    // The hook reads the variable at each reply, so giving it another name moves the refusal to
    // that request and lets the earlier one through again.
    http.on_outcome = [&](const QString& operation, HttpOutcome& outcome) {
        if (operation == refused) {
            // One arg() fills both places. The markup holds no quotes or backslashes, so it can
            // stand in JSON unescaped.
            outcome = QString(R"({"status":false,"message":"%1","msg":"%1"})").arg(markup).toUtf8();
        }
    };
    const auto expect_plain = [&](const QString& path) {
        await_frame();
        EXPECT_EQ(text(path), markup);
        EXPECT_EQ(item(path).property("textFormat").toInt(), Qt::PlainText) << qPrintable(path);
    };
    submit_login("agent", password);
    http.await_replies();
    expect_plain("error_txt");

    refused = "start";
    log_in();
    tap(two_digit_screen.lobby_button);
    expect_plain("error_txt");

    refused = "claimall";
    tap_through({two_digit_screen.lobby_button, "double_info_btn",
                 "double_info_page.info_gamehistory.claimAll_btn"});
    expect_plain("double_info_page.info_txt");
    expect_plain("double_info_txt");

    refused = "init";
    tap_through({"double_info_page.close_btn", "double_closeGame", live_screen.lobby_button});
    expect_plain("network_error.msg");
    tap("network_error");
    EXPECT_TRUE(shows_screen(2));
}

} // namespace
} // namespace zelvane::test
