/*
 * Plays both ends of the live game: the web server that answers the init call, and the draw feed
 * that sends JSON messages ending in a zero byte. The tests push these two inputs in varied order,
 * size and quality through the LiveTest helpers, then read the screen, the sounds and the
 * unanswered requests. Betting needs both inputs, so many cases hold one back. Failures of either
 * end lead to the network_error popup, which stops the game until it is tapped.
 */
#include "tests/rules/live_test.h"

namespace zelvane::test {
namespace {

using testing::ElementsAre;
using LiveFeed = LiveTest;

constexpr const char* network_error = "NETWORK ERROR!";

TEST_F(LiveFeed, EntryAsksForTheBalanceAndGreetsTheFeedOnceConnected) {
    log_in();
    tap("pelmo_TripleChance");
    EXPECT_EQ(request("init").url, "http://game.test:8080/api/init?api_token=T0KEN");
    EXPECT_EQ(request("init").form, (Variables{{"game_id", "42"}}));
    EXPECT_EQ(feed().host, "game.test");
    EXPECT_EQ(feed().port, 8051);
    EXPECT_TRUE(feed().received.isEmpty());

    feed().accept();
    // The zero byte that ends a message has to come off before parsing, because QJsonDocument
    // rejects bytes after the closing brace.
    ASSERT_TRUE(feed().received.endsWith('\0'));
    EXPECT_EQ(QJsonDocument::fromJson(feed().received.chopped(1)).object(),
              (QJsonObject{{"hello", "initial_start"}, {"api_token", "T0KEN"}, {"dev", "2"}}));
}

TEST_F(LiveFeed, BettingOpensAtTheLaterOfInitReplyAndFeedWithMoreThanTenSecondsLeft) {
    struct Case {
        bool init_first;
        int seconds_left;
        int delay;
        bool opens;
    };
    // What counts is the time left when the second input arrives. With the feed first, 13 seconds
    // less a delay of 2 leaves 11 and opens, while a delay of 3 leaves 10 and does not. With init
    // first, the delay costs nothing, since the countdown starts with the message.
    for (const Case& c :
         {Case{true, 11, 5, true}, Case{true, 10, 0, false}, Case{true, 0, 0, false},
          Case{false, 13, 2, true}, Case{false, 13, 3, false}}) {
        SCOPED_TRACE(testing::Message() << c.seconds_left << " left, delay " << c.delay);
        arrive();
        c.init_first ? answer_init() : push(initial_start(c.seconds_left));
        pass_seconds(c.delay);
        EXPECT_FALSE(betting_open());
        c.init_first ? push(initial_start(c.seconds_left)) : answer_init();

        EXPECT_EQ(betting_open(), c.opens);
        EXPECT_EQ(info_line() == "Place your chips", c.opens);
        EXPECT_EQ(heard().contains("place_bet_sound"), c.opens);
        tap("close_triple");
    }
}

TEST_F(LiveFeed, EachOpeningNeedsAFreshInitReply) {
    enter();
    // play_draw() leaves the init call at the draw's end unanswered, so start_timer alone must not
    // open betting for the next draw.
    play_draw();
    push(start_timer());
    EXPECT_FALSE(betting_open());

    // The credit comes as text here and as a number in answer_init(); both forms must be accepted.
    answer("init", {{"status", true}, {"credit", "250"}, {"play_id", "78"}});
    EXPECT_TRUE(betting_open());
    EXPECT_EQ(money(), "250.00 0");
}

TEST_F(LiveFeed, AnInitCallThatFailsStopsTheVisit) {
    // A real false shows the server's own message, and unreadable JSON or a missing play_id counts
    // as a network error. A status of 1 or a reply that is no object is passed over: no popup, the
    // feed stays open, but betting stays closed.
    const std::vector<std::pair<QByteArray, const char*>> replies{
        {R"({"status":false,"message":"Game blocked"})", "Game blocked"},
        {"<html>", network_error},
        {R"({"status":true,"credit":5})", network_error},
        {R"({"status":1,"credit":5,"play_id":1})", ""},
        {"[]", ""}};
    for (const auto& [reply, message] : replies) {
        SCOPED_TRACE(reply.toStdString());
        arrive();
        push(initial_start(50));
        answer_text("init", reply);
        EXPECT_EQ(popup(), message);
        EXPECT_EQ(feed().open, popup().isEmpty());
        EXPECT_EQ(money(), "1000.00 0");
        EXPECT_FALSE(betting_open());
        tap("close_triple");
    }
    arrive();
    fail("init");
    EXPECT_EQ(popup(), network_error);
}

TEST_F(LiveFeed, ALostFeedStopsEverythingUntilThePopupIsTapped) {
    enter();
    stake("3", {10});
    pass_seconds(1);
    // Discards the sounds made so far, so that the "stop" checked below can come only from the
    // lost feed.
    heard();
    feed().drop();
    pass_seconds(60);

    EXPECT_EQ(popup(), network_error);
    // Both clocks stand where they were at the drop: 20 seconds less the one that passed, and
    // 10:00:01, although another 60 seconds have gone by.
    EXPECT_EQ(texts({"tripple_time_txt", "currentTime"}), "19 10:00:01 AM");
    EXPECT_THAT(heard(), ElementsAre("stop"));
    EXPECT_FALSE(betting_open());
    EXPECT_EQ(armed_buttons(), "");
    EXPECT_EQ(pending("index"), 0);
    // Still the first connection, so the game has not tried to reconnect by itself.
    EXPECT_EQ(device.sockets.connections.size(), 1);
    tap("network_error");
    EXPECT_EQ(screen(), 2);
}

TEST_F(LiveFeed, ALateInitReplyOpensNothingBehindThePopup) {
    arrive();
    push(initial_start(50));
    feed().drop();
    // Both inputs have now arrived with 50 seconds left, which would open betting if the feed were
    // still there.
    answer_init();
    EXPECT_FALSE(betting_open());
}

TEST_F(LiveFeed, EveryWayOutAbandonsTheConnectionAndPostsNothing) {
    for (const QString way : {"close_triple", "triple_backtolobby", "BACK"}) {
        enter();
        stake("3", {10});
        way == "BACK" ? terminal.key_down_fn() : tap(way);
        EXPECT_FALSE(feed().open);
        // Runs past the 20 seconds that enter() leaves on the countdown, so a timer that survived
        // the exit would show up as a board post.
        pass_seconds(30);
        EXPECT_EQ(screen(), 2);
        EXPECT_EQ(pending("index"), 0);
    }
}

TEST_F(LiveFeed, MessagesMayComeInPiecesOrSeveralAtOnce) {
    // Holds a good message, one that is not JSON, an empty one, a start_timer, and a last message
    // that lacks just its zero byte.
    const QByteArray stream = framed(initial_start(50)) + "no json" + '\0' + '\0' +
                              framed(start_timer()) + framed(initial_start(30)).chopped(1);
    for (const qsizetype piece : {qsizetype{1}, qsizetype{100}, stream.size()}) {
        arrive();
        for (qsizetype at = 0; at < stream.size(); at += piece) {
            feed().push(stream.mid(at, piece));
        }
        pass_seconds(1);
        // start_timer set 90 and one second passed. The junk before it was skipped, and the
        // complete but unended initial_start(30) has not acted yet; its zero byte then brings 30,
        // and 29 a second later.
        EXPECT_EQ(countdown(), "89") << piece;
        feed().push(QByteArray(1, '\0'));
        pass_seconds(1);
        EXPECT_EQ(countdown(), "29") << piece;
        tap("close_triple");
    }
}

TEST_F(LiveFeed, MoreThanAMebibyteWithoutAnEndIsAFailure) {
    const QByteArray mebibyte(qsizetype{1024} * 1024, ' ');
    enter();
    // The limit counts the bytes since the last zero byte, not all bytes received. Exactly
    // 1,048,576 are still allowed, so the single space that follows is what breaks it.
    feed().push(mebibyte + '\0' + mebibyte);
    EXPECT_EQ(popup(), "");
    feed().push(" ");
    EXPECT_EQ(popup(), network_error);
    EXPECT_FALSE(feed().open);
}

TEST_F(LiveFeed, AFaultyOrUnknownMessageChangesNothing) {
    enter();
    stake("3", {10});
    // Covers a digit above 9, null values, unknown message names, text in place of a time, and a
    // negative and a fractional digit. One bad field must void the whole message.
    for (const QJsonObject& message :
         {with(start_timer(), {{"last_sing_value", 10}}),
          with(start_timer(), {{"last_trip_value", QJsonValue()}}),
          with(start_timer(), {{"messsage", "time_reset"}}),
          with(start_timer(), {{"messsage", "bet_not_accepted"}}),
          with(initial_start(50), {{"time_left", "soon"}}),
          with(angle_no(), {{"value_double", -1}}), with(angle_no(), {{"value_single", 1.5}}),
          with(angle_no(), {{"tripleWin", QJsonValue()}})}) {
        push(message);
    }
    pass_seconds(1);
    // The 20 seconds from enter() ran on to 19; a start_timer that got through would have shown
    // 89. The stake of 10 is still on the board too.
    EXPECT_EQ(countdown(), "19");
    EXPECT_EQ(money(), "990.00 10");

    // No valid angle_no has come by ten seconds after the countdown's end, so the game gives up
    // waiting for the result.
    pass_seconds(19 + 10);
    EXPECT_EQ(popup(), network_error);
}

TEST_F(LiveFeed, TheStripTakesTheSlotsThatHoldAResult) {
    const auto slot = [this](int i) {
        return texts(
            {numbered("tripple_hst_", i), numbered("double_hst_", i), numbered("single_hst_", i)});
    };
    arrive();
    push(with(initial_start(0), {{"historyapk", QJsonArray{57, 405, -1}}}));
    EXPECT_THAT(wheels(), ElementsAre(1224, -828, 1116));
    // Results are written by position, and -1 leaves its slot as it was. 980 replaces 057 in slot
    // 0, while slot 1 keeps the 405 from the first message.
    push(with(start_timer(), {{"historyapk", QJsonArray{980, -1}}}));

    EXPECT_EQ(slot(0), "9 8 0");
    EXPECT_EQ(slot(1), "4 0 5");
    EXPECT_EQ((slot(2) + slot(9)).trimmed(), "");
}

} // namespace
} // namespace zelvane::test
