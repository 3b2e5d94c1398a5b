/*
 * Checks the server's rules through direct calls: login, sale, cancelling, result times, payment
 * and reports. The tests buy tickets, move the clock with pass() and compare replies and balance,
 * starting from 1000 points at the beginning of a 90-second draw. Unless a test rigs the draw, the
 * pick is index 0 without a multiplier, which is the card buy() stakes on. The last test needs no
 * server and checks the seeded source of chance itself.
 */
#include <QJsonArray>

#include "tests/practice_server/rigged_server.h"

namespace practice {
namespace {

constexpr int sixteen_card = 87;

class PracticeServer : public RiggedServer {
protected:
    /// Stakes 10 on the card that wins when chance is not rigged.
    QJsonObject buy(const Form& changes = {}) {
        Form form{{"bet_values", array(16, {{0, 10}})}, {"total_bet", "10"}, {"print_stat", "2"}};
        // Inserting after the defaults lets a test replace one field, such as the total, and keep
        // the rest of a valid board.
        form.insert(changes);
        return call("bet", sixteen_card, form);
    }

    Form buy_ticket() { return {{"unique_id", buy().value("unique_id").toString()}}; }

    QJsonObject login(const QString& password) {
        return server.answer("login", {{"username", "agent"}, {"password", password}}, {});
    }
};

TEST_F(PracticeServer, LoginFollowsAPasswordChange) {
    EXPECT_THAT(login("practice"), Has(R"({"status":true, "version":"1.6", "credit":1000})"));
    const auto change = [this](const QString& from) {
        return server.answer("changepassword", {{"old_password", from}, {"new_password", "new"}},
                             token);
    };
    EXPECT_TRUE(change("wrong").contains("msg"));
    // The failed change must leave the old password in force, so the new one is still turned away.
    EXPECT_TRUE(login("new").contains("message"));
    EXPECT_THAT(change("practice"), Accepted());
    EXPECT_THAT(login("practice"), Refused());
    EXPECT_THAT(login("new"), Accepted());
}

TEST_F(PracticeServer, RefusesStrangersAndWhatItDoesNotServe) {
    EXPECT_THAT(call("start", 99), Refused());
    EXPECT_THAT(call("start", 42), Refused());
    EXPECT_THAT(call("init", sixteen_card), Refused());
    EXPECT_THAT(call("jackpot", sixteen_card), Refused());
    token = "stale";
    // The key that carries the reason depends on the operation: "msg" for a bet, "message" for a
    // start.
    EXPECT_THAT(buy(), Has(R"({"status":false, "msg":"Expired"})"));
    EXPECT_THAT(call("start", sixteen_card), Has(R"({"status":false, "message":"Expired"})"));
    EXPECT_THAT(call("credit", 0), Refused());
    EXPECT_EQ(server.balance(), 1000);
}

TEST_F(PracticeServer, SellsNothingForABadBoard) {
    // Each board has one fault: 15 stakes, no brackets, a total that differs from the sum, a
    // negative stake, fractions that add up to 10, a number far too large, a total of 1, and one
    // point more than the balance. The sums of the negative and the fractional board match their
    // totals, so checking the sum alone would let them through.
    const std::pair<QString, QString> boards[] = {
        {array(15, {{0, 10}}), "10"},
        {commas(16, {{0, 10}}), "10"},
        {array(16, {{0, 10}}), "5"},
        {array(16, {{0, 20}, {1, -10}}), "10"},
        {"[9.5,0.5," + commas(14) + "]", "10"},
        {"[1e99," + commas(15) + "]", "1e99"},
        {array(16, {{0, 1}}), "1"},
        {array(16, {{0, 1001}}), "1001"},
    };
    for (const auto& [values, total] : boards) {
        EXPECT_THAT(buy({{"bet_values", values}, {"total_bet", total}}), Refused())
            << values.toStdString();
    }
    EXPECT_TRUE(server.tickets(sixteen_card).empty());
    // The whole balance may be staked, which puts the limit exactly between 1000 and 1001.
    EXPECT_THAT(buy({{"bet_values", array(16, {{0, 1000}})}, {"total_bet", "1000"}}), Accepted());
    EXPECT_THAT(call("credit", 0), Has(R"({"status":true, "credit":0})"));
}

TEST_F(PracticeServer, ResultIsOutFromFiveSecondsBeforeTheDrawUntilShortlyAfter) {
    rig(sixteen_card, 15);
    const auto result = Has(R"({"winNumber":52, "game_play":21})");
    const auto wait = Has(R"({"status":"wait"})");

    // One millisecond before the result is out, the time is cut to whole seconds and sales are
    // still open. The next step reaches 85 seconds, where result, sale and cancelling all switch
    // together.
    pass(84999ms);
    EXPECT_EQ(call("time", sixteen_card), json(R"({"seconds":84})"));
    EXPECT_THAT(call("win", sixteen_card), wait);
    const Form ticket = buy_ticket();

    pass(1ms);
    EXPECT_THAT(call("win", sixteen_card), result);
    EXPECT_THAT(buy(), Refused());
    EXPECT_THAT(call("cancelbet", sixteen_card, ticket), Refused());

    // A terminal that enters now is not shown the result before its wheel has spun.
    pass(4999ms);
    EXPECT_THAT(call("start", sixteen_card),
                Has(R"({"time":89, "win_position":1, "game_play":21})"));

    pass(1ms);
    EXPECT_THAT(call("start", sixteen_card),
                Has(R"({"time":0, "win_position":52, "game_play":22})"));
    EXPECT_THAT(buy(), Accepted());

    // The old result, numbered 21, can still be fetched 3 seconds into draw 22, but no longer at 6
    // seconds.
    pass(3s);
    EXPECT_THAT(call("win", sixteen_card), result);
    pass(3s);
    EXPECT_THAT(call("win", sixteen_card), wait);
    // Two tickets of 10 were sold and both lost, as the stakes lie on index 0 and the pick was 15.
    // The refused purchase took nothing.
    EXPECT_EQ(server.balance(), 980);
}

TEST_F(PracticeServer, SettlesEveryKindOfTicketWithoutAWinCall) {
    buy({{"print_stat", "1"}});
    buy();
    buy();
    const Form cancelled = buy_ticket();
    // Four tickets cost 40, and cancelling returns 10: 1000 - 40 + 10 = 970.
    EXPECT_THAT(call("cancelbet", sixteen_card, cancelled),
                Has(R"({"status":true, "credit":970})"));
    EXPECT_THAT(call("cancelbet", sixteen_card, cancelled), Refused());

    pass(85s);
    // A card pays 14 times its stake, so the ticket with print_stat 1 is credited 140 without
    // being claimed: 970 + 140 = 1110. The other two wait for claimall, which adds 280 and gives
    // 1390.
    EXPECT_THAT(call("credit", 0), Has(R"({"credit":1110})"));
    EXPECT_THAT(call("win", sixteen_card), Has(R"({"winAmount":420})"));
    pass(1h);
    EXPECT_THAT(call("take", sixteen_card, cancelled), Refused());
    EXPECT_THAT(call("take", sixteen_card, {{"unique_id", "nonsense"}}), Refused());
    EXPECT_THAT(call("claimall", 68), Refused());
    EXPECT_THAT(call("claimall", sixteen_card), Has(R"({"status":true, "credit":1390})"));

    // The cancelled ticket does not count as a sale. The commission is 5% of 30, and the net is 30
    // - 420 - 1.5 = -391.5.
    EXPECT_THAT(call("report", sixteen_card, {{"dt1", "2024-04-30"}, {"dt2", "2024-05-01"}}),
                Has(R"({"from":"2024-04-30 00:00:00", "to":"2024-05-01 23:59:59", "sale_point":30,
                        "win_point":420, "commi_point":1.5, "ntp_point":-391.5})"));
    EXPECT_THAT(call("report", sixteen_card, {{"dt1", "2024-05-02"}, {"dt2", "2024-05-02"}}),
                Has(R"({"sale_point":0, "win_point":0})"));
}

TEST_F(PracticeServer, JokerPaysNoCard) {
    // All twelve cards hold 2 points, so a pick that paid any card would show in winAmount. Index
    // 13 lies past the card indices 0 to 11.
    call("bet", 62,
         {{"bet_values", "[0,0,0,0,0,0,0,2,2,2,2,2,2,2,2,2,2,2,2]"}, {"total_bet", "24"}});
    rig(62, 13);
    pass(85s);
    EXPECT_THAT(call("win", 62), Has(R"({"winNumber":52, "winAmount":0, "credit":976})"));
}

TEST_F(PracticeServer, HasNoDataForOtherDaysOrBeforeTheFirstTicket) {
    EXPECT_THAT(call("drawtime", sixteen_card, {{"dt", "2024/05/01"}}), Accepted());
    // The last two are refused for their form: this game's drawtime wants a date with slashes,
    // while report takes dashes.
    for (const char* day : {"2024/04/30", "2024/05/02", "2024-05-01", "//"}) {
        EXPECT_THAT(call("drawtime", sixteen_card, {{"dt", day}}), Refused()) << day;
    }
    EXPECT_THAT(call("report", sixteen_card, {{"dt1", "2024-05-02"}, {"dt2", "2024-05-01"}}),
                Refused());
    EXPECT_THAT(call("gamesummary", 17), Refused());
}

TEST(SeededChance, IsUniformAndAGamesPicksDependOnTheSeedAlone) {
    const Chance alone = seeded_chance(7);
    const Chance interleaved = seeded_chance(7);
    std::vector<int> counts(14);
    for (int turn = 0; turn < 14000; ++turn) {
        // Drawing for game 30 in between must not shift the sequence of game 62.
        interleaved(30, 100);
        const int pick = alone(62, 14);
        ASSERT_EQ(interleaved(62, 14), pick);
        ++counts.at(pick);
    }
    // 14000 picks over 14 values average 1000 each. The bounds lie almost five standard deviations
    // away, and the fixed seed makes the outcome repeatable.
    EXPECT_THAT(counts, testing::Each(testing::AllOf(testing::Gt(850), testing::Lt(1150))));
    EXPECT_NE(seeded_chance(7)(62, 1000000), seeded_chance(8)(62, 1000000));
}

} // namespace
} // namespace practice
