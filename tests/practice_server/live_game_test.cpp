/*
 * Plays the live game on a server whose clock and results the tests control: boards go in through
 * post_board() and results come back over a feed connection. A greeting joins the connection to
 * the feed; from then on pass() makes messages due and take_due() collects them. The expected
 * times describe a round of 100 seconds, with the result sent at 88, the draw over at 90 and the
 * next countdown at 100.
 */
#include <QJsonArray>

#include "practice_server/feed.h"
#include "tests/practice_server/rigged_server.h"

namespace practice {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int live = 42;

class LiveGame : public RiggedServer {
protected:
    QJsonObject greet(Feed& connection) {
        return connection.greet({{"hello", "initial_start"}, {"api_token", token}}).value();
    }

    /// Posts 5 on single 7, 2 on double 07 and 10 on triple 507.
    QJsonObject post(const QJsonValue& play_id) {
        // The text lacks its closing brace until the return, so that the loop can append the ten
        // triple lists. Triple 507 is spot 7 of page 5.
        QString board = QString(R"({"hello":"values", "api_token":"%1", "uniqid":%2,
            "total_bet":17, "single_betvalues":%3, "double_betvalues":%4)")
                            .arg(token, QString::number(play_id.toInt()), array(10, {{7, 5}}),
                                 array(100, {{7, 2}}));
        for (int page = 0; page < 10; ++page) {
            board += QString(R"(, "tripple_betvalues_%1":%2)")
                         .arg(page)
                         .arg(array(100, {{7, page == 5 ? 10 : 0}}));
        }
        return server.post_board({{"test1", board + '}'}});
    }

    QJsonValue play_id() { return call("init", live).value("play_id"); }

    Feed feed{server};
};

TEST_F(LiveGame, PlaysADrawFromTheFirstHelloToTheNextCountdown) {
    // An hour is 36 whole rounds of 100 seconds, so the countdown stands at 0 again.
    pass(1h);
    const QJsonValue first_id = play_id();
    EXPECT_THAT(greet(feed), Has(R"({"messsage":"initial_start", "time_left":0,
                                     "historyapk":[0,0,0,0,0,0,0,0,0,0]})"));
    rig(live, 507);
    pass(86s);
    EXPECT_THAT(post(first_id), Accepted());
    // A play id buys one board. The repeat is refused and costs nothing: 1000 - 17 leaves 983.
    EXPECT_THAT(post(first_id), Refused());
    EXPECT_EQ(server.balance(), 983);
    EXPECT_THAT(feed.take_due(), IsEmpty());

    pass(2s);
    // The rigged draw pays double: 5 * 9 * 2 = 90, 2 * 90 * 2 = 360 and 10 * 900 * 2 = 18000,
    // together 18450.
    EXPECT_THAT(feed.take_due(), ElementsAre(Has(R"({"messsage":"angle_no", "value_triple":5,
        "value_double":0, "value_single":7, "triple_center_position":2, "singleWin":90,
        "doubleWin":360, "tripleWin":18000, "winamount":18450,
        "historyapk":[507,0,0,0,0,0,0,0,0,0]})")));

    pass(11s);
    EXPECT_THAT(feed.take_due(), IsEmpty());
    EXPECT_THAT(call("init", live), Has(R"({"status":true, "credit":19433, "play_id":22})"));
    EXPECT_THAT(call("gamesummary", live), Has(R"({"status":true, "total_bet":17, "total_won":18450,
        "data":[{"game_id":21, "play":17, "win":18450, "result":"507"}]})"));

    pass(1s);
    EXPECT_THAT(feed.take_due(), ElementsAre(Has(R"({"messsage":"start_timer", "last_trip_value":5,
        "last_doub_value":0, "last_sing_value":7, "historyapk":[507,0,0,0,0,0,0,0,0,0]})")));
    pass(87s);
    EXPECT_THAT(feed.take_due(), IsEmpty());
    pass(1s);
    EXPECT_THAT(feed.take_due(), ElementsAre(Has(R"({"messsage":"angle_no", "winamount":0})")));
}

TEST_F(LiveGame, LatecomersAreNotLeftWaitingForAResult) {
    greet(feed);
    rig(live, 507);
    pass(89s);
    Feed in_the_last_second(server);
    // The field time_left counts up, so 89 means 89 seconds gone. The greeting still holds back
    // the 5, and the result missed at 88 follows at once.
    EXPECT_THAT(greet(in_the_last_second), Has(R"({"time_left":89, "last_trip_value":0})"));
    EXPECT_THAT(in_the_last_second.take_due(), ElementsAre(Has(R"({"value_triple":5})")));

    pass(1s);
    Feed in_the_pause(server);
    EXPECT_THAT(greet(in_the_pause), Has(R"({"time_left":90, "last_trip_value":5})"));
    pass(10s);
    EXPECT_THAT(in_the_pause.take_due(), ElementsAre(Has(R"({"messsage":"start_timer"})")));
}

TEST_F(LiveGame, TakesNoBoardThatIsLateOrAStrangers) {
    greet(feed);
    const QJsonValue first_id = play_id();
    pass(88s);
    // The board comes at the very moment the result goes out; at 86 seconds one is still accepted.
    EXPECT_THAT(post(first_id), Refused());

    const QJsonValue next_id = play_id();
    token = "stale";
    EXPECT_THAT(post(next_id), Refused());
    EXPECT_EQ(server.balance(), 1000);

    Feed stranger(server);
    EXPECT_FALSE(stranger.greet({{"hello", "initial_start"}, {"api_token", token}}));
    pass(200s);
    EXPECT_THAT(stranger.take_due(), IsEmpty());
}

} // namespace
} // namespace practice
