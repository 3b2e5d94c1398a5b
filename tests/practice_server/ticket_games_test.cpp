/*
 * Runs the same three tests over six ticket games, whose rules and reply keys differ, with one
 * Case holding the stakes and the expected replies of a game. SetUp() buys the 17-point ticket at
 * 18:44:00 and then rigs the draw, so every test starts with 983 points and a known, doubled
 * result. The tests move the clock past the draw and compare the win, start, history and payment
 * replies with the fields of the Case. Adding a game means adding a Case, with its fields in the
 * order of the struct.
 */
#include <QJsonArray>

#include "tests/practice_server/rigged_server.h"

namespace practice {
namespace {

using testing::AllOf;

/// One ticket of 17 points that wins in a doubled draw, and what the game's replies then hold.
struct Case {
    const char* name;
    int id;
    // This is the index that chance picks, not the number shown: in sixteen_card index 7 appears
    // as 26, in twelve_card index 11 as 43.
    int rigged_index;
    Form stakes;
    int won;
    // The date in the form that this game's drawtime request accepts, with slashes or with dashes.
    QString day;
    QString win;
    QString start;
    // Left out where the win reply carries no lists; the comparison then demands that there are
    // none.
    QString win_strip; ///< The newest entry of each list of the strip.
    // Required for every game, because the restart test takes its first key to find the list to
    // measure.
    QString start_strip;
    // The number of entries in a list of the start reply.
    int strip_length = 10;
    QString details;
    QString history_row;
    QString result_row;
    QString take; ///< Empty in the games that pay at once.
};

// Stakes for the result 405: 5 on single 5, 10 on double 05 and 2 on triple 405, which is spot 5
// of page 4. Doubled, they pay 5 * 9 * 2 = 90, 10 * 90 * 2 = 1800 and 2 * 900 * 2 = 3600, together
// 5490.
Form three_digit_stakes() {
    Form form{{"bet_single", commas(10, {{5, 5}})}, {"bet_double", commas(100, {{5, 10}})}};
    for (int page = 0; page < 10; ++page) {
        form[QString("bet_tripple%1").arg(page)] = commas(100, {{5, page == 4 ? 2 : 0}});
    }
    return form;
}

// The strips must be defined above the cases, since objects in one source file are initialised in
// order and the cases copy them.
const QString two_digit_strip = R"({"double_history_andar":7, "double_history_bahar":4,
    "double_history":47, "double_history_bonus":2, "double_history_time":"18:45"})";
const QString fifty_two_strip = R"({"history":51, "history_bonus":2, "times":"18:45"})";
const QString twelve_strip = R"({"history":{"win_no":43, "draw_time":"18:45", "bonus_history":2}})";

// Most cases put part of the 17 points on a losing spot, so paying the wrong spot changes the sum.
// In two_digit the result 47 pays andar 7 with 5 * 9 * 2 = 90, bahar 4 with 3 * 9 * 2 = 54 and
// double 47 with 2 * 90 * 2 = 360, together 504. The 7 points on andar 4 lose, which would expose
// swapped digits.
const Case cases[] = {
    {.name = "two_digit",
     .id = 30,
     .rigged_index = 47,
     .stakes = {{"bet_andar", commas(10, {{7, 5}, {4, 7}})},
                {"bet_bahar", commas(10, {{4, 3}})},
                {"bet_double", commas(100, {{47, 2}})}},
     .won = 504,
     .day = "2024/05/01",
     .win = R"({"winNumber":47, "winAmount":504, "double_bonus":2, "game_play":21,
                "next_draw":"2024-05-01 18:47:00"})",
     .start = R"({"win_position":47, "time":3})",
     .win_strip = two_digit_strip,
     .start_strip = two_digit_strip,
     .strip_length = 6,
     .details = QString(R"({"single_bets_andar":%1, "single_bets_bahar":%2, "double_bets":%3})")
                    .arg(array(10, {{7, 5}, {4, 7}}), array(10, {{4, 3}}), array(100, {{47, 2}})),
     .history_row = R"({"result":"47", "double_bonus":2, "claim":"Unclaimed"})",
     .result_row = R"({"result":"47", "double_bonus":2})",
     .take = R"({"credit":1487, "game_play":21})"},
    {.name = "sixteen_card",
     .id = 87,
     .rigged_index = 7,
     .stakes = {{"bet_values", array(16, {{7, 10}, {15, 7}})}},
     .won = 280,
     .day = "2024/05/01",
     .win = R"({"winNumber":26, "winAmount":280, "double_bonus":2, "game_play":21,
                "next_draw":"2024-05-01 18:47:00"})",
     .start = R"({"win_position":26, "time":3})",
     .win_strip = R"({"history":26, "double_bonus_history":2, "time_history":"18:45"})",
     .start_strip = R"({"history":26, "bonus_history":2, "time_history":"18:45"})",
     .details = QString(R"({"bet_values":%1})").arg(array(16, {{7, 10}, {15, 7}})),
     .history_row = R"({"result":"26", "double_bonus":2, "claim":"Unclaimed"})",
     .result_row = R"({"result":"26", "double_bonus":2})",
     .take = R"({"credit":1263})"},
    {.name = "fifty_two_card",
     .id = 68,
     .rigged_index = 51,
     .stakes = {{"bet_values", array(52, {{0, 7}, {51, 10}})}},
     .won = 900,
     .day = "2024/05/01",
     .win = R"({"winNumber":51, "winAmount":900, "double_bonus":2, "game_play":21,
                "next_draw":"2024-05-01 18:47:00"})",
     .start = R"({"win_position":51, "time":3})",
     .win_strip = fifty_two_strip,
     .start_strip = fifty_two_strip,
     .strip_length = 20,
     .details = QString(R"({"bet_values":%1})").arg(array(52, {{0, 7}, {51, 10}})),
     .history_row = R"({"result":"51", "double_bonus":2, "claim":"Unclaimed"})",
     .result_row = R"({"result":"51", "double_bonus":2})",
     .take = R"({"credit":1883})"},
    {.name = "three_digit",
     .id = 17,
     .rigged_index = 405,
     .stakes = three_digit_stakes(),
     .won = 5490,
     .day = "2024-05-01",
     .win = R"({"winNumber":405, "winAmount":5490, "fortune_joker":2, "tripple_singleWon":90,
                "tripple_doubleWon":1800, "tripple_trippleWon":3600})",
     .start = R"({"tripple_win_position":405, "tripple_time":3})",
     .start_strip = R"({"tripple_history_singles":5, "tripple_history_doubles":5,
                        "tripple_history_tripples":405, "tripple_history_bonus":2,
                        "tripple_history_draw_time":"18:45"})",
     .details =
         QString(R"({"single_bets":%1, "double_bets":%2, "tripple_bets4":%3,
                            "tripple_bets9":%4})")
             .arg(array(10, {{5, 5}}), array(100, {{5, 10}}), array(100, {{5, 2}}), array(100)),
     .history_row = R"({"result":"405-2", "claim":"Unclaimed"})",
     .result_row = R"({"result":"405"})",
     .take = R"({"balance":6473, "game_play":21})"},
    {.name = "twelve_card",
     .id = 62,
     .rigged_index = 11,
     .stakes = {{"bet_values", array(19, {{7, 7}, {18, 10}})}},
     .won = 240,
     .day = "2024/05/01",
     .win = R"({"winNumber":43, "winAmount":240, "fortune_joker":2, "game_play":21,
                "next_draw":"2024-05-01 18:47:00"})",
     .start = R"({"win_position":43, "time":3})",
     .win_strip = twelve_strip,
     .start_strip = twelve_strip,
     .details = QString(R"({"bet_values":%1})").arg(array(19, {{7, 7}, {18, 10}})),
     .history_row = R"({"result":"43", "bonus":2, "claim":"Claimed"})",
     .result_row = R"({"result":"43", "bonus":2})"},
    {.name = "ten_number",
     .id = 38,
     .rigged_index = 4,
     .stakes = {{"bet_values", array(10, {{1, 7}, {4, 10}})}},
     .won = 180,
     .day = "2024-05-01",
     .win = R"({"winNumber":4, "won":180, "bonus":2, "game_play":21})",
     .start = R"({"win_position":4, "time":3})",
     .start_strip = R"({"history":4, "fortune_history_time":"18:45"})",
     .details = QString(R"({"bet_details":%1})").arg(array(10, {{1, 7}, {4, 10}})),
     .history_row = R"({"result":"4", "bonus":2})",
     .result_row = R"({"result":"4", "bonus":2})"},
};

/// The first entry of each list in a reply.
QJsonObject newest_entries(const QJsonObject& reply) {
    // Fields that are not lists are dropped, so comparing the result with a strip also catches a
    // list too many or one under a wrong key.
    QJsonObject entries;
    for (const QString& key : reply.keys()) {
        if (reply[key].isArray()) {
            entries.insert(key, reply[key][0]);
        }
    }
    return entries;
}

class TicketGame : public RiggedServer, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        Form form = game.stakes;
        form.insert({{"total_bet", "17"}, {"print_stat", "2"}});
        const QJsonObject reply = call("bet", game.id, form);
        // A fatal failure in SetUp() keeps the test body from running, so no test goes on without
        // a ticket.
        ASSERT_THAT(reply, Accepted());
        ticket = {{"unique_id", reply["unique_id"].toString()}};
        // The pick waits in the queue until this game's next draw takes it.
        rig(game.id, game.rigged_index);
    }

    QJsonObject newest_history_row() {
        const QJsonObject reply = call("gamesummary", game.id);
        // Game 17 sends its history as columns, one list per field, so the first entries together
        // form the newest row. The other games send a list of rows under "data".
        return game.id == 17 ? newest_entries(reply) : reply["data"][0].toObject();
    }

    // The reference is bound while the fixture is built, so game is ready before SetUp() runs.
    const Case& game = GetParam();
    Form ticket;
};

TEST_P(TicketGame, WinAndRestartRepliesUseTheGamesOwnKeys) {
    pass(85s);
    const QJsonObject win = call("win", game.id);
    EXPECT_THAT(win, AllOf(Accepted(), Has(game.win)));
    // Games without a take reply have already credited the win here, such as twelve_card with 983
    // + 240 = 1223. In the others the balance stays at 983 until the ticket is taken.
    EXPECT_EQ(win["credit"], game.take.isEmpty() ? 983 + game.won : 983);
    EXPECT_EQ(newest_entries(win), json(game.win_strip));

    // 85 + 8 = 93 seconds is 3 seconds into the next draw, hence the time of 3 and the play number
    // 22. That draw ends 180 seconds after 18:44:00, at 18:47:00.
    pass(8s);
    const QJsonObject start = call("start", game.id);
    EXPECT_THAT(start, AllOf(Accepted(), Has(game.start), Has(R"({"game_time":90, "game_play":22,
                             "next_draw":"2024-05-01 18:47:00"})")));
    EXPECT_EQ(start["credit"], win["credit"]);
    EXPECT_EQ(newest_entries(start), json(game.start_strip));
    EXPECT_EQ(start[json(game.start_strip).keys().first()].toArray().size(), game.strip_length);
}

TEST_P(TicketGame, InfoWindowListsTheTicketAndItsDraw) {
    EXPECT_THAT(call("reprint", game.id, ticket), AllOf(Accepted(), Has(game.details)));
    // Before the draw the row exists already, but with an empty result and no win.
    EXPECT_THAT(newest_history_row(), Has(R"({"result":"", "win":0})"));

    pass(90s);
    const QJsonObject row = newest_history_row();
    // The ticket keeps its purchase time, while the draw time is the end of the 90 seconds,
    // 18:45:30.
    EXPECT_THAT(row, AllOf(Has(game.history_row), Has(R"({"game_play":21, "play":17,
        "draw_time":"2024-05-01 18:45:30", "ticket_time":"2024-05-01 18:44:00"})")));
    EXPECT_EQ(row["game_id"], ticket["unique_id"]);
    EXPECT_EQ(row["win"], game.won);
    EXPECT_THAT(call("drawtime", game.id, {{"dt", game.day}}).value("data")[0].toObject(),
                AllOf(Has(game.result_row), Has(R"({"drawtime":"2024-05-01 18:45:30"})")));
}

TEST_P(TicketGame, WinIsPaidExactlyOnce) {
    // Before the draw there is nothing to pay, whatever the game.
    EXPECT_THAT(call("take", game.id, ticket), Refused());
    pass(90s);
    // Has() fails on an empty expectation, so games that pay at once skip this step. For them the
    // take below is the first after the draw, and it must be refused too.
    if (!game.take.isEmpty()) {
        EXPECT_THAT(call("take", game.id, ticket), AllOf(Accepted(), Has(game.take)));
    }
    EXPECT_THAT(call("take", game.id, ticket), Refused());
    EXPECT_THAT(call("claimall", game.id), Refused());
    // The balance shows that none of the refused calls paid anything.
    EXPECT_EQ(server.balance(), 983 + game.won);
}

INSTANTIATE_TEST_SUITE_P(, TicketGame, testing::ValuesIn(cases),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace practice
