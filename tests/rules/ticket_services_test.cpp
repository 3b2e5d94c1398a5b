/*
 * Runs the services for bought tickets (claiming, cancelling, reprinting and reloading the
 * history) as parameterized tests over several games. A test presses a button of the info window,
 * answers the request as the server would, and then compares the message, the balance and the
 * requests still pending. The balance starts at 1000 with 5 of it staked, so an untouched one
 * reads 995.00. The claims run on four games and the counter services on three of them, with the
 * differences between games chosen by playing().
 */
#include "tests/rules/any_game_test.h"

namespace zelvane::test {
namespace {

using testing::Contains;
using testing::Not;

/// Each test begins with 5 on the board and a ticket selected in the open info window.
class ServiceTest : public AnyGameTest {
protected:
    void SetUp() override { begin(); }

    // Kept apart from SetUp so that a loop can start over within one test, even after a case that
    // ended in the lobby.
    void begin() {
        enter_afresh();
        stake_five();
        select_ticket();
        heard();
    }

    void use(const QString& button) const { press(info("info_gamehistory." + button)); }
    QString message() const { return text(info("info_txt")); }
    // The games that play got_my_ticket after a single claim or a cancellation. Claiming all is
    // silent in this respect in every game here.
    bool chimes() const { return playing(sixteen_card_game) || playing(fifty_two_card_game); }

    /// The server's 1200 knows nothing of the 5 on the board.
    void expect_new_balance() {
        // The new credit replaces the old balance and the open stakes are taken off again: 1200 -
        // 5 = 1195. A success also asks for the history anew, hence the pending gamesummary.
        EXPECT_EQ(balance(), "1195.00");
        EXPECT_EQ(total(), 5);
        EXPECT_EQ(pending("gamesummary"), 1);
    }
};

class ClaimTest : public ServiceTest {
protected:
    static constexpr std::array<std::pair<const char*, const char*>, 2> claims{
        {{"claim", "take"}, {"claimAll_btn", "claimall"}}};

    /// Presses both buttons, and tells how many requests are unanswered then.
    int try_both() const {
        // The two buttons share one lock. With no claim out, the first press sends and the second
        // is ignored; with one already out, both are ignored. The sum is 1 either way.
        use("claim");
        use("claimAll_btn");
        return pending("take") + pending("claimall");
    }
};

TEST_P(ClaimTest, AClaimAddsTheWinAndLeavesTheStakesDeducted) {
    use("claim");
    EXPECT_EQ(request("take").form, agent_form({{"unique_id", "9002"}}));
    // The three digit game reads the new balance of a single claim from another key than the rest.
    // The reply also shows that a status of 1 and an amount given as text are accepted.
    const char* balance_key = playing(three_digit_game) ? "balance" : "credit";
    answer("take", {{"status", 1}, {balance_key, "1200"}, {"game_play", 40}});
    expect_new_balance();
    EXPECT_EQ(message(), "Win Added Successfully");
    EXPECT_EQ(text(game.info_line), "Win Added Successfully");
    EXPECT_EQ(heard().contains("got_my_ticket"), chimes());
}

TEST_P(ClaimTest, ClaimAllDoesTheSameWithoutATicket) {
    use("claimAll_btn");
    EXPECT_EQ(request("claimall").form, agent_form());
    // Here credit is the key for all four games, the three digit one included.
    answer("claimall", {{"status", true}, {"credit", 1200}});
    expect_new_balance();
    EXPECT_EQ(message(), "Win Added Successfully");
    EXPECT_THAT(heard(), Not(Contains("got_my_ticket")));
}

TEST_P(ClaimTest, StakesThatWereNeverBoughtComeBackAfterAClaimDuringTheSpin) {
    pass_seconds(20);
    answer("time", {{"seconds", 87}}); // Too late for the auto-buy.
    answer("win", win_reply(game.result));
    pass_seconds(3);
    use("claimAll_btn");
    answer("claimall", {{"status", true}, {"credit", 1200}});
    pass_frames(game.spin_frames);
    // The claim's 1200 came while the 5 was still deducted. When the spin ends, the unbought stake
    // leaves the board and is paid back, so the balance is the full 1200 and not 1195.
    EXPECT_EQ(total(), 0);
    EXPECT_EQ(balance(), "1200.00");
}

TEST_P(ClaimTest, OneClaimIsOutAtATimeAndARefusalIsPassedOn) {
    for (const auto& [button, operation] : claims) {
        SCOPED_TRACE(operation);
        begin();
        use(button);
        EXPECT_EQ(try_both(), 1);
        // A status that is neither success nor refusal shows no message, yet it frees the lock,
        // since the next press goes out.
        answer(operation, {{"status", "maybe"}, {"msg", "Unheard"}});
        EXPECT_EQ(message(), "");

        use(button);
        // A refusal shows the server's msg, ignores the credit sent with it and does not reload
        // the history.
        answer(operation, {{"status", 0}, {"msg", "Already claimed"}, {"credit", 1}});
        EXPECT_EQ(message(), "Already claimed");
        EXPECT_EQ(text(game.info_line), "Already claimed");
        EXPECT_EQ(balance(), "995.00");
        EXPECT_EQ(pending("gamesummary"), 0);
        EXPECT_EQ(try_both(), 1);
    }
}

TEST_P(ClaimTest, AClaimOfUnknownOutcomeEndsTheGame) {
    for (const auto& [button, operation] : claims) {
        // Neither an unreadable body nor a success without a credit tells what the balance now is,
        // so the game is left for the lobby. A request that fails outright ends the same way.
        for (const char* body : {"<html>", R"({"status": true})"}) {
            begin();
            use(button);
            answer_text(operation, body);
            EXPECT_EQ(screen(), lobby_screen) << operation << body;
        }
        begin();
        use(button);
        fail(operation);
        EXPECT_EQ(screen(), lobby_screen) << operation;
    }
}

TEST_P(ClaimTest, NothingIsClaimedWithoutASelectedTicket) {
    // Loading the history again drops the selection, even though the same tickets come back.
    use("loadvalues_btn");
    answer("gamesummary", history_reply());
    use("claim");
    EXPECT_EQ(pending("take"), 0);
}

TEST_P(ClaimTest, AnEarlierVisitsClaimLeavesTheBalanceAlone) {
    use("claimAll_btn");
    press(game.close_button);
    enter();
    // The reply belongs to the visit that was closed. Had it been applied, the balance after
    // staking would be 1195 instead of 995.
    answer("claimall", {{"status", true}, {"credit", 1200}});
    stake_five();
    EXPECT_EQ(balance(), "995.00");
}

INSTANTIATE_TEST_SUITE_P(Games, ClaimTest,
                         testing::Values(two_digit_game, sixteen_card_game, fifty_two_card_game,
                                         three_digit_game),
                         game_name);

/// The services that only some of those games have.
class CounterTest : public ServiceTest {
protected:
    /// The claim box's field and its button.
    std::pair<QString, QString> claim_box() const {
        // The last pair belongs to the fifty-two card game, the one game left among those that
        // this suite is run with.
        if (playing(two_digit_game)) {
            return {"double_claim_txt", "double_claim_btn"};
        }
        if (playing(sixteen_card_game)) {
            return {"aceClaim_txt", "ace_Claim_btn"};
        }
        return {"card52Claim_txt", "card52_Claim_btn"};
    }
};

TEST_P(CounterTest, ACancellationGivesTheMoneyBackAndLeavesTheStakesDeducted) {
    use("cancel");
    EXPECT_EQ(request("cancelbet").form, agent_form({{"unique_id", "9002"}}));
    answer("cancelbet", {{"status", true}, {"credit", 1200}});
    expect_new_balance();
    EXPECT_EQ(message(), "Ticket Cancelled Successfully");
    // Unlike a claim, a successful cancellation is reported in the info window alone.
    EXPECT_EQ(text(game.info_line), "");
    EXPECT_EQ(heard().contains("got_my_ticket"), chimes());
}

// A failed request leaves the game open without a message, where a claim would end it. A reply
// without a status counts as a refusal and its credit is ignored; an unreadable one leads to the
// lobby.
TEST_P(CounterTest, ACancellationThatDoesNotSucceed) {
    use("cancel");
    fail("cancelbet");
    EXPECT_EQ(message(), "");

    use("cancel");
    answer("cancelbet", {{"credit", 1200}});
    EXPECT_EQ(message(), "Ticket Cancel failed.");
    EXPECT_EQ(text(game.info_line), "Ticket Cancel failed.");
    EXPECT_EQ(balance(), "995.00");

    use("cancel");
    answer_text("cancelbet", "<html>");
    EXPECT_EQ(screen(), lobby_screen);
}

TEST_P(CounterTest, OneReprintIsOutAtATime) {
    Variables form = agent_form({{"unique_id", "9002"}});
    if (!playing(two_digit_game)) {
        form.insert("details", "0");
    }
    for (const auto& [done, outcome] :
         {std::pair{true, "Ticket Reprinted Successfully"}, {false, "Ticket Reprint Cancelled"}}) {
        use("reprint");
        // The second press must send nothing, so that a single answer leaves no reprint pending.
        use("reprint");
        EXPECT_EQ(request("reprint").form, form);
        answer("reprint", {{"status", done}});
        EXPECT_EQ(pending("reprint"), 0);
        EXPECT_EQ(message(), outcome);
    }
    // A failed request also clears the message of the reprint before it.
    use("reprint");
    fail("reprint");
    EXPECT_EQ(message(), "");

    use("reprint");
    answer_text("reprint", "<html>");
    EXPECT_EQ(screen(), lobby_screen);
}

TEST_P(CounterTest, TheClaimBoxSendsTheIdAsTyped) {
    const auto [field, button] = claim_box();
    press(button);
    EXPECT_EQ(text(game.info_line), "Specify your ticket id");
    EXPECT_EQ(heard(), QStringList{"selectSound"});

    // The spaces and the plus sign must reach the form untouched. Sending empties the box.
    type(field, " 90+1 ");
    press(button);
    EXPECT_EQ(pending("take"), 1);
    EXPECT_EQ(request("take").form, agent_form({{"unique_id", " 90+1 "}}));
    EXPECT_EQ(text(field), "");
}

TEST_P(CounterTest, OnlyTheTwoDigitGameClaimsAndCancelsWhileBettingIsClosed) {
    pass_seconds(50 - game.closing_second);
    const auto [field, button] = claim_box();
    use("cancel");
    use("claim");
    type(field, "9001");
    press(button);
    use("reprint");
    // The three are the cancellation, the claim of the selected ticket and the claim from the box,
    // which does not wait for the other. Reprinting stays open in every game of the suite.
    EXPECT_EQ(pending("cancelbet") + pending("take"), playing(two_digit_game) ? 3 : 0);
    EXPECT_EQ(pending("reprint"), 1);
}

TEST_P(CounterTest, ShowAllBringsBackTheLastHistoryThatTheServerGave) {
    const QString grid = info("info_gamehistory.history_grid");
    const Rows tickets = rows(grid);
    use("loadvalues_btn");
    // A refused reload does not overwrite the remembered history, and showing all sends no request
    // for it.
    answer("gamesummary", {{"status", false}});
    use("showAll_btn");
    EXPECT_EQ(rows(grid), tickets);
    EXPECT_EQ(pending("gamesummary"), 0);
}

INSTANTIATE_TEST_SUITE_P(Games, CounterTest,
                         testing::Values(two_digit_game, sixteen_card_game, fifty_two_card_game),
                         game_name);

} // namespace
} // namespace zelvane::test
