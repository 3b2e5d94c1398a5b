/*
 * Runs one set of purchase scenarios against each entry of ticket_games, following a stake from
 * the board to the bet request and its answer. A test enters a game, stakes 5, lets the buy button
 * or the closing second send the request, and then plays the server by answering it. The helpers
 * hold what differs between the games: the form variables a stake turns into and the words that
 * confirm a ticket. A request stays pending until a test answers it, so tests can close the game
 * or play a draw in between.
 */
#include "tests/rules/any_game_test.h"

namespace zelvane::test {
namespace {

/// `count` stakes joined by commas, with 5 at the given place.
QString amounts(int count, int staked = -1) {
    // With the default of -1 the list stays all zeros; amounts(4, 2) gives "0,0,5,0".
    QStringList stakes(count, "0");
    if (staked >= 0) {
        stakes[staked] = "5";
    }
    return stakes.join(',');
}

class PurchaseTest : public AnyGameTest {
protected:
    void buy_five() {
        stake_five();
        press(game.buy_button);
    }

    // The id must match the AB-12 that acceptance() expects in the messages that quote it.
    void accept() { answer("bet", {{"status", true}, {"unique_id", "AB-12"}}); }

    /// The variables that tell of a stake of 5 on the third spot.
    Variables stakes_sent() const {
        if (playing(two_digit_game)) {
            return {{"game_play", "0"},
                    {"bet_andar", amounts(10, 2)},
                    {"bet_bahar", amounts(10)},
                    {"bet_double", amounts(100)}};
        }
        if (playing(three_digit_game)) {
            Variables lists{
                {"game_play", "0"}, {"bet_single", amounts(10, 2)}, {"bet_double", amounts(100)}};
            for (int page = 0; page < 10; ++page) {
                lists.insert(numbered("bet_tripple", page), amounts(100));
            }
            return lists;
        }
        // The twelve card list has 19 places, so its third spot sits at index 7 + 2 = 9 and not at
        // 2.
        const QMap<int, QString> vectors{{sixteen_card_game.screen, amounts(16, 2)},
                                         {fifty_two_card_game.screen, amounts(52, 2)},
                                         {twelve_card_game.screen, amounts(19, 7 + 2)},
                                         {ten_number_game.screen, amounts(10, 2)}};
        return {{"bet_values", '[' + vectors[game.screen] + ']'}};
    }

    QString acceptance() const {
        const QMap<int, QString> own_words{
            {two_digit_game.screen, "Your Bet has been Accepted with id : AB-12"},
            {three_digit_game.screen, "Your Bet Accepted"},
            {ten_number_game.screen, "Your Bet has been Accepted and id is : AB-12"}};
        return own_words.value(game.screen, "Your Bet has been Accepted. Id: AB-12");
    }
};

TEST_P(PurchaseTest, SendsTheBoardOnceAndClosesBettingUntilTheAnswer) {
    // 5.1 - 5 falls slightly below 0.1 in binary, so the "0.1" expected below also pins the
    // rounding of the balance.
    enter(50, {{"credit", 5.1}});
    buy_five();
    Variables form = agent_form(stakes_sent());
    form.insert({{"current_balance", "0.1"}, {"total_bet", "5"}, {"print_stat", "2"}});
    EXPECT_EQ(request("bet").form, form);

    EXPECT_FALSE(betting_open());
    press(game.buy_button);
    EXPECT_EQ(pending("bet"), 1);
    EXPECT_EQ(total(), 5);
}

TEST_P(PurchaseTest, AClosingSecondThatWasSleptThroughBuysNothingForALaterDraw) {
    enter(20);
    stake_five();
    // The clock jumps from 20 seconds left to 5 seconds past the draw, so the closing second never
    // ticks. The stakes must stay unsent and the game must ask for the result.
    device.clock.suspend(std::chrono::seconds(25));
    pass_seconds(0);

    EXPECT_FALSE(betting_open());
    EXPECT_EQ(pending("bet"), 0);
    EXPECT_EQ(pending("win"), 1);
}

TEST_P(PurchaseTest, AnAcceptedTicketLeavesTheBoardAndCanBeStakedAgainInThisVisit) {
    enter();
    buy_five();
    accept();
    EXPECT_EQ(text(game.info_line), acceptance());
    EXPECT_EQ(heard().count("got_my_ticket"), 1);
    EXPECT_EQ(total(), 0);
    EXPECT_EQ(balance(), "995.00");

    tap(game.previous_button);
    EXPECT_EQ(total(), 5);
    EXPECT_EQ(balance(), "990.00");

    // The remembered ticket belongs to one visit, so after a fresh entry the same button finds
    // nothing to stake.
    enter_afresh();
    tap(game.previous_button);
    EXPECT_EQ(total(), 0);
}

TEST_P(PurchaseTest, AnEmptyBoardIsNotBought) {
    enter(20);
    press(game.buy_button);
    EXPECT_TRUE(betting_open());
    // Runs through the closing second, which must not send an empty board either.
    pass_seconds(20);
    EXPECT_EQ(pending("bet"), 0);
}

TEST_P(PurchaseTest, TheClosingSecondBuysTheBoardAndBettingStaysClosed) {
    enter(game.closing_second + 2);
    stake_five();
    // One second above the closing second nothing is sent yet; the next tick sends the stakes
    // without a press.
    pass_seconds(1);
    EXPECT_EQ(pending("bet"), 0);
    pass_seconds(1);
    EXPECT_EQ(request("bet").form["total_bet"], "5");

    accept();
    EXPECT_EQ(total(), 0);
    EXPECT_FALSE(betting_open());
}

TEST_P(PurchaseTest, AnUnansweredTicketIsNotBoughtAgainAndKeepsTheNextDrawClosed) {
    enter(game.closing_second + 1);
    buy_five();
    // The draw passes while the ticket is still open. The next draw then starts with an empty
    // board and closed betting, and the one request stays pending.
    play_draw(win_reply(game.result));
    answer("start", start_reply(80));
    EXPECT_EQ(pending("bet"), 1);
    EXPECT_EQ(total(), 0);
    EXPECT_FALSE(betting_open());

    accept();
    // The late acceptance still makes the ticket the previous bet, so it can be staked and bought
    // again. Just the stake variables are compared with those of the first purchase.
    tap(game.previous_button);
    press(game.buy_button);
    const Variables sent = request("bet").form;
    for (const Variables stakes = stakes_sent(); const QString& name : stakes.keys()) {
        EXPECT_EQ(sent[name], stakes[name]);
    }
}

TEST_P(PurchaseTest, EveryOutcomeButAcceptanceEndsTheVisit) {
    // The status has to be a JSON boolean: 1 and "true" do not count as acceptance, and "Expired"
    // leads to the login screen with false but not with 0.
    const std::vector<std::pair<const char*, int>> outcomes{
        {R"({"status": false, "msg": "Expired"})", login_screen},
        {R"({"status": false, "msg": "Time over"})", lobby_screen},
        {R"({"status": 0, "msg": "Expired"})", lobby_screen},
        {R"({"status": 1})", lobby_screen},
        {R"({"status": "true"})", lobby_screen},
        {"[]", lobby_screen},
        {"<html>", lobby_screen}};
    for (const auto& [body, next_screen] : outcomes) {
        enter_afresh();
        buy_five();
        answer_text("bet", body);
        EXPECT_EQ(screen(), next_screen) << body;
        // Long enough to run a draw out, which shows that the screen left behind sends nothing
        // more.
        pass_seconds(90);
        EXPECT_EQ(pending("bet") + pending("win"), 0) << body;
    }
    // A failed transport ends in the lobby too, where one credit request is under way.
    for (const HttpFailure failure : {HttpFailure::network, HttpFailure::security}) {
        enter_afresh();
        buy_five();
        fail("bet", failure);
        EXPECT_EQ(screen(), lobby_screen);
        EXPECT_EQ(pending("bet"), 0);
        EXPECT_EQ(pending("credit"), 1);
    }
}

TEST_P(PurchaseTest, AnEarlierVisitsAcceptanceDoesNotPassForThisBoard) {
    enter();
    buy_five();
    press(game.close_button);
    enter();
    stake_five();
    // Empties the list of sounds, so that the check after the late answer sees only what that
    // answer caused.
    heard();

    accept();
    EXPECT_EQ(total(), 5);
    EXPECT_NE(text(game.info_line), acceptance());
    EXPECT_EQ(heard(), QStringList());
    // The old answer must not have blocked this board either: its own purchase can still be sent.
    press(game.buy_button);
    EXPECT_EQ(pending("bet"), 1);
}

INSTANTIATE_TEST_SUITE_P(Games, PurchaseTest, testing::ValuesIn(ticket_games), game_name);

} // namespace
} // namespace zelvane::test
