/*
 * Follows a draw through its round of requests: "start" opens it, "time" resyncs the countdown,
 * "bet" sends the stakes, "win" fetches the result at 5 seconds, and the end of the spin asks for
 * "start" again. The tests answer, fail or withhold these and check what was sent, whether betting
 * is open and whether the wheel turns. reach_restart() and reach_resync() stop with a request
 * pending, which the test then settles. The suite runs for each of the ticket games, whose timings
 * and names come from `game`.
 */
#include "tests/rules/any_game_test.h"

namespace zelvane::test {
namespace {

using testing::ElementsAre;

class DrawCycleTest : public AnyGameTest {
protected:
    /// Begins a visit and plays its first draw up to the restart call.
    void reach_restart() {
        enter_afresh(7);
        play_draw(win_reply(game.result));
    }

    /// Begins a visit and lets it count down to the resync at 30 seconds.
    void reach_resync() {
        enter_afresh(31);
        pass_seconds(1);
    }

    // The server reports the seconds elapsed, not those left, in a draw of 90. For 27 left the
    // answer is 63, and for -20 it is 110.
    void resync_to(int seconds_left) { answer("time", {{"seconds", 90 - seconds_left}}); }

    /// Counts down from `seconds_left`, and notes at which counts the operation is sent.
    std::vector<int> seconds_of(const QString& operation, int seconds_left) {
        std::vector<int> seconds;
        while (seconds_left > 0) {
            const int before = pending(operation);
            pass_seconds(1);
            --seconds_left;
            // Adds the count once per new request, so one sent twice in the same second shows up
            // twice. The operation must not be answered meanwhile, or the difference would turn
            // negative.
            seconds.insert(seconds.end(), pending(operation) - before, seconds_left);
        }
        return seconds;
    }

    bool wheel_turns() {
        // The first frame lets a spin that is due begin, and the second shows whether it moves.
        // Each call therefore uses up two frames.
        pass_frames(1);
        const double before = rotation(game.wheel);
        pass_frames(1);
        return rotation(game.wheel) != before;
    }
};

TEST_P(DrawCycleTest, SendsEachRequestOfADrawOnTimeAndInItsExactForm) {
    Variables start_form{{"uid", "7"}, {"game_id", game.game_id}};
    if (playing(twelve_card_game)) {
        start_form.insert("printer", "2");
    }
    log_in();
    tap(game.lobby_button);
    EXPECT_EQ(request("start").url, "http://game.test:8080/api/start?api_token=T0KEN");
    EXPECT_EQ(request("start").form, start_form);
    answer("start", start_reply(90));
    EXPECT_EQ(screen(), game.screen);

    // The "time" calls sent on the way stay unanswered, so their form can still be read below.
    EXPECT_THAT(seconds_of("win", 90), ElementsAre(5));
    EXPECT_EQ(request("time").form, (Variables{{"game_id", game.game_id}}));
    EXPECT_EQ(request("win").form, agent_form());
    EXPECT_EQ(pending("bet"), 0);

    answer("win", win_reply(game.result));
    pass_frames(game.spin_frames - 1);
    EXPECT_EQ(pending("start"), 0);
    pass_frames(1);
    EXPECT_EQ(request("start").form, start_form);

    answer("start", start_reply(80));
    EXPECT_TRUE(betting_open());
    EXPECT_THAT(seconds_of("win", 80), ElementsAre(5));
}

TEST_P(DrawCycleTest, BettingIsOpenUntilTheClosingSecond) {
    enter(game.closing_second + 2);
    EXPECT_EQ(heard().count("place_bet_sound"), 1);
    pass_seconds(1);
    EXPECT_TRUE(betting_open());
    pass_seconds(1);
    EXPECT_FALSE(betting_open());
    pass_seconds(game.closing_second);
    EXPECT_EQ(heard().count("no_more_sound"), 1);
}

TEST_P(DrawCycleTest, ADrawJoinedLateMeetsTheDeadlinesThatHavePassed) {
    for (const bool restarted : {false, true}) {
        // The list runs from just before the closing second to past the end. With 0 and -3 there
        // is no time left at all, and the result must still be fetched and the wheel spun.
        for (const int left : {game.closing_second + 1, game.closing_second, 6, 5, 0, -3}) {
            SCOPED_TRACE(testing::Message() << left << " seconds, restarted: " << restarted);
            if (restarted) {
                reach_restart();
                answer("start", start_reply(left));
            } else {
                enter_afresh(left);
            }
            EXPECT_EQ(betting_open(), left > game.closing_second);
            EXPECT_EQ(pending("win"), left <= 5 ? 1 : 0);

            pass_seconds(std::max(left, 0));
            ASSERT_EQ(pending("win"), 1);
            answer("win", win_reply(game.result));
            pass_frames(game.spin_frames);
            EXPECT_EQ(pending("start"), 1);
        }
    }
}

TEST_P(DrawCycleTest, TheSpinWaitsForBothTheCountdownAndTheResult) {
    enter(5);
    // Here the result comes first and the countdown holds the spin back; in the next draw it is
    // the other way round.
    answer("win", win_reply(game.result));
    pass_seconds(4);
    EXPECT_FALSE(wheel_turns());
    pass_seconds(1);
    EXPECT_TRUE(wheel_turns());

    pass_frames(game.spin_frames);
    answer("start", start_reply(5));
    pass_seconds(20);
    EXPECT_FALSE(wheel_turns());
    answer("win", win_reply(game.result));
    EXPECT_TRUE(wheel_turns());
}

TEST_P(DrawCycleTest, TheNewBalanceDoesNotGiveTheResultAway) {
    enter(7);
    start_spin(with(win_reply(game.result, 90), {{"credit", "1090.5"}}));
    pass_frames(game.spin_frames - 1);
    EXPECT_EQ(balance(), "1000.00");
    pass_frames(1);
    EXPECT_EQ(balance(), "1090.50");

    answer("start", with(start_reply(80), {{"credit", 1234567}}));
    EXPECT_EQ(balance(), "1234567.00");
}

TEST_P(DrawCycleTest, ResyncsAtThirtySecondsAndAtEachWholeMinuteOfALongDraw) {
    // The moment at which a draw begins needs no resync, so 60 is missing from the 60-second draw
    // and 240 from the longest.
    const std::map<int, std::vector<int>> resyncs{
        {60, {30}}, {90, {60, 30}}, {240, {180, 120, 60, 30}}};
    for (const auto& [length, seconds] : resyncs) {
        enter(0, {{"game_time", length}, {game.elapsed_key, 0}});
        EXPECT_EQ(seconds_of("time", length), seconds);
        press(game.close_button);
    }
}

TEST_P(DrawCycleTest, AResyncOnlyEverShortensTheCountdown) {
    // 27 is taken over, while 31 and 39 are above the 30 on show and change nothing. 40, ten above
    // it, ends the game below.
    for (const auto& [on_server, counted] : {std::pair{27, 27}, {31, 30}, {39, 30}}) {
        reach_resync();
        resync_to(on_server);
        EXPECT_THAT(seconds_of("win", counted), ElementsAre(5)) << on_server;
    }
    reach_resync();
    resync_to(40);
    EXPECT_EQ(screen(), lobby_screen);
}

TEST_P(DrawCycleTest, ALevelResyncStartsTheSecondAgainExceptInTheTenNumberGame) {
    reach_resync();
    const QString thirty = text(game.countdown_text);
    pass_frames(30);
    resync_to(30);
    // Half a second had passed before the answer. If the second starts again, 45 more frames still
    // show 30; if it does not, 75 frames in all have reached 29.
    pass_frames(45);
    EXPECT_EQ(text(game.countdown_text) == thirty, !playing(ten_number_game));
}

TEST_P(DrawCycleTest, AResyncSkipsNoDeadlineAndRepeatsNone) {
    for (const int left : {game.closing_second, 6, 5, 0, -20}) {
        SCOPED_TRACE(left);
        reach_resync();
        stake_five();
        heard();
        resync_to(left);
        EXPECT_FALSE(betting_open());
        // A jump to 6 still sends the bet and leaves the win call for later; a jump to 5 or below
        // makes the win call at once and sends no bet.
        EXPECT_EQ(pending("bet"), left > 5 ? 1 : 0);
        EXPECT_EQ(pending("win"), left > 5 ? 0 : 1);

        pass_seconds(std::max(left, 0));
        EXPECT_EQ(heard().count("no_more_sound"), 1);
        ASSERT_EQ(pending("win"), 1);
        answer("win", win_reply(game.result));
        pass_frames(game.spin_frames);
        EXPECT_EQ(pending("start"), 1);
        EXPECT_EQ(total(), 0);
    }
}

TEST_P(DrawCycleTest, AResyncAnsweredAfterTheWinCallAsksAndSpinsNoSecondTime) {
    enter(61);
    // Leaves 4 seconds, with the win call sent and two "time" calls unanswered, from 60 and from
    // 30. One is answered now and the other during the spin.
    pass_seconds(57);
    resync_to(2);
    EXPECT_EQ(pending("win"), 1);

    answer("win", win_reply(game.result));
    pass_seconds(2);
    pass_frames(10);
    const QString while_spinning = text(game.info_line);
    resync_to(0);
    EXPECT_EQ(text(game.info_line), while_spinning);
    pass_frames(game.spin_frames - 10);
    EXPECT_EQ(pending("start"), 1);
    EXPECT_EQ(pending("win"), 0);
}

TEST_P(DrawCycleTest, AFailedResyncChangesNothingAndAnUnreadableOneEndsTheGame) {
    reach_resync();
    fail("time");
    // After a failed call the countdown simply runs on from 30, whereas a reply that arrives but
    // cannot be read, as below, leads back to the lobby.
    EXPECT_THAT(seconds_of("win", 30), ElementsAre(5));

    for (const char* body : {"<html>", "{}", R"({"seconds": "soon"})"}) {
        reach_resync();
        answer_text("time", body);
        EXPECT_EQ(screen(), lobby_screen) << body;
    }
}

TEST_P(DrawCycleTest, TheWinCallHasFiveTriesAndEachWaitGivesItFiveMore) {
    // Has to return void, because ASSERT_EQ leaves by a plain return. That return ends this lambda
    // and not the test.
    const auto fail_four_times = [this] {
        for (int failure = 0; failure < 4; ++failure) {
            fail("win", failure % 2 ? HttpFailure::security : HttpFailure::network);
            ASSERT_EQ(pending("win"), 1);
        }
    };
    enter(5);
    for (int wait = 0; wait < 8; ++wait) {
        fail_four_times();
        // Answers the fifth try and starts the count of failures again; the next request follows
        // after about 60 frames.
        answer("win", {{"status", "wait"}});
        pass_frames(59);
        EXPECT_EQ(pending("win"), 0);
        pass_frames(2);
    }
    fail_four_times();
    fail("win");
    EXPECT_EQ(screen(), lobby_screen);
    EXPECT_EQ(pending("win"), 0);
}

TEST_P(DrawCycleTest, AWinReplyWithoutASoundResultEndsTheGame) {
    // Laid one at a time over a good reply: a refusal, a status that is not a boolean, a number
    // that the game lacks, a fraction, or a value that is no number.
    const QList<QJsonObject> faults{{{"status", false}, {"msg", "fail"}},
                                    {{"status", false}, {"msg", "other"}},
                                    {{"status", "true"}},
                                    {{"status", QJsonValue()}},
                                    {{"winNumber", game.no_result}},
                                    {{"winNumber", -1}},
                                    {{"winNumber", game.result + 0.5}},
                                    {{"winNumber", ""}},
                                    {{"credit", "NaN"}},
                                    {{game.amount_key, QJsonValue()}}};
    for (int row = 0; const QJsonObject& fault : faults) {
        enter_afresh(5);
        answer("win", with(win_reply(game.result), fault));
        ASSERT_EQ(screen(), lobby_screen) << "row " << row;
        EXPECT_EQ(text("text_obj_4.balance_txt"), "1000");
        ++row;
    }
    enter_afresh(5);
    answer_text("win", "<html>");
    EXPECT_EQ(screen(), lobby_screen);
}

TEST_P(DrawCycleTest, ALastResultThatTheGameLacksLeavesTheWheelUnturned) {
    enter(50, {{game.last_result_key, game.no_result}});
    EXPECT_EQ(rotation(game.wheel), 0);
    EXPECT_TRUE(betting_open());
}

TEST_P(DrawCycleTest, ARestartThatGivesNoDrawEndsTheGame) {
    const QList<QJsonObject> faults{{{"status", false}, {"message", "User blocked"}},
                                    {{"status", 1}},
                                    {{"next_draw", QJsonValue()}},
                                    {{"game_time", "long"}}};
    for (int row = 0; const QJsonObject& fault : faults) {
        reach_restart();
        answer("start", with(start_reply(80), fault));
        EXPECT_EQ(screen(), lobby_screen) << "row " << row;
        ++row;
    }
    reach_restart();
    answer_text("start", "<html>");
    EXPECT_EQ(screen(), lobby_screen);

    reach_restart();
    // One failure is enough here: unlike the win call, the restart is not tried again.
    fail("start");
    EXPECT_EQ(screen(), lobby_screen);
}

TEST_P(DrawCycleTest, LeavingEndsTheCountdownAndTheSpin) {
    enter(20);
    stake_five();
    press(game.close_button);
    EXPECT_EQ(heard().back(), "stop");
    pass_seconds(60);
    EXPECT_EQ(pending("bet") + pending("win"), 0);

    enter(7);
    start_spin(win_reply(game.result));
    pass_frames(10);
    press(game.close_button);
    // Drops the sounds up to and including the exit, so that the last check hears only what comes
    // later.
    heard();
    pass_seconds(60);
    EXPECT_EQ(pending("start"), 0);
    EXPECT_EQ(heard(), QStringList());
}

TEST_P(DrawCycleTest, RepliesToAnEarlierVisitDoNothing) {
    reach_resync();
    pass_seconds(25);
    answer("win", {{"status", "wait"}});
    press(game.close_button);
    enter(20);
    pass_seconds(1);

    // The wait has outlasted its visit, and has asked once more.
    answer("win", with(win_reply(game.result), {{"credit", 1}}));
    // Unreadable, so it would end the game if it were taken for a reply to this visit.
    answer_text("time", "<html>");
    stake_five();
    // 1000 less the 5 staked; had the old win reply counted, its credit of 1 would show here.
    EXPECT_EQ(balance(), "995.00");
    pass_seconds(19);
    // The countdown is at 0 and this visit's own win call is unanswered, so a turning wheel would
    // mean that the old result was used.
    EXPECT_FALSE(wheel_turns());
}

INSTANTIATE_TEST_SUITE_P(Games, DrawCycleTest, testing::ValuesIn(ticket_games), game_name);

} // namespace
} // namespace zelvane::test
