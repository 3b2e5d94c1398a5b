/*
 * Runs the same tests on two games that differ in control names, refusals and a few habits, which
 * a DeckGame value lists. services_that_answer() works the ticket buttons and relies on
 * refuse_requests(), which reports a request and closes it in one go. A draw is played with
 * visit(), then play_draw(), then next_draw() for the one after it, and pass_seconds() carries the
 * countdown across the closing second.
 */
#include "tests/support/wheel_games.h"

// What the sixteen-card and the fifty-two-card game have in common, each under its own names.
namespace zelvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct DeckGame {
    const WheelCase& wheel;
    const char* double_up;
    /// What a double up that cannot be paid for plays, and says if the balance is below the total.
    QStringList refusal_sounds;
    const char* refusal;
    const char* claim_field;
    const char* claim_button;
    // True if opening the info window arms a claim-all button again while its request is still
    // unanswered.
    bool opening_frees_claims;
    QString result_card;
    const char* bonus_animations;
};

class DeckGameTest : public testing::WithParamInterface<DeckGame>, public WheelGameTest {
protected:
    DeckGameTest() : WheelGameTest(GetParam().wheel) {}

    /// Presses every ticket service with a ticket at hand, and tells which requests went out.
    QStringList services_that_answer() {
        auto& grid = placed<DataGrid>(info("info_gamehistory.history_grid"));
        grid.set_rows({{"77"}});
        grid.select(0);
        // The typed 78 and the selected 77 are two ways to claim, so "take" can appear twice in
        // the result.
        type(deck.claim_field, "78");
        press(deck.claim_button);
        QStringList sent = refuse_requests();
        for (const QString button : {"claim", "cancel", "claimAll_btn", "reprint"}) {
            press(info("info_gamehistory." + button));
            sent += refuse_requests();
        }
        return sent;
    }

    QStringList refuse_requests() {
        QStringList refused;
        for (const char* operation : {"take", "cancelbet", "claimall", "reprint"}) {
            if (pending(operation) > 0) {
                // The refusal closes the request. Left pending, the typed claim would be reported
                // again after each of the later presses.
                answer(operation, {{"status", false}});
                refused.append(operation);
            }
        }
        return refused;
    }

    int bonus_animations_on_show() const {
        // A clip counts only if it is visible, playing and in state 2 at once; one that is shown
        // but stopped does not.
        return static_cast<int>(std::ranges::count_if(std::array{1, 2, 3, 4}, [this](int n) {
            const Clip& clip = placed(numbered(deck.bonus_animations, n));
            return clip.visible() && clip.playing() && clip.state() == 2;
        }));
    }

    const DeckGame& deck = GetParam();
    const QString first = names.spots.first();
    const QString last = names.spots.last();
};

TEST_P(DeckGameTest, DoublesOnlyWithABalanceAboveTwiceTheTotal) {
    // Each is what is left once 100 has been staked.
    for (const double balance : {99.5, 100.0, 200.0}) {
        SCOPED_TRACE(balance);
        visit(100 + balance);
        stake(first, 100);

        // 200 is refused although doubling costs just 100: the balance has to exceed twice the
        // total.
        EXPECT_EQ(sounds_of(deck.double_up), deck.refusal_sounds);
        EXPECT_EQ(board(), (Shown{{first, 100}}));
        EXPECT_EQ(text(game.info_line), balance < 100 ? deck.refusal : "");
    }

    // Leaves 200.01 after the stake, a hundredth above the limit, and the double then takes 100 of
    // it.
    visit(300.01);
    EXPECT_EQ(sounds_of(deck.double_up), deck.refusal_sounds) << "an empty board";
    stake(first, 100);
    EXPECT_THAT(sounds_of(deck.double_up), ElementsAre("clicksnd"));
    EXPECT_EQ(board(), (Shown{{first, 200}}));
    EXPECT_EQ(text(game.balance_text), "100.01");
}

TEST_P(DeckGameTest, DoublesNoStakeAbove2500) {
    visit(20000);
    stake(first, 500, 5);
    stake(last, 500, 5);
    // Brings this stake to 2501, one more than can be doubled, while the other stands at exactly
    // 2500.
    stake(last, 1);

    press(deck.double_up);

    EXPECT_EQ(board(), (Shown{{first, 5000}, {last, 2501}}));
    EXPECT_EQ(text(game.total_text), "7501");
    EXPECT_EQ(text(game.balance_text), "12499.00");
}

TEST_P(DeckGameTest, ASingleCoinOfOneIsNoTicketAndIsDroppedByTheSpin) {
    visit(1000, 11);
    stake(first, 1);
    EXPECT_EQ(state(first), 2);
    EXPECT_THAT(sounds_of(game.buy_button), ElementsAre("clicksnd"));
    EXPECT_EQ(text(game.info_line), "Bet must be 2 or more !");

    play_draw(win_reply(game.result));

    // No bet went out for the single coin, and the balance is at its old amount again.
    EXPECT_EQ(pending("bet"), 0);
    EXPECT_THAT(board(), IsEmpty());
    EXPECT_EQ(state(first), 1);
    EXPECT_EQ(text(game.balance_text), "1000.00");
}

TEST_P(DeckGameTest, ClaimAndCancelAnswerFromTheEntryAndThenOnlyWhileBettingIsOpen) {
    const QStringList all{"take", "take", "cancelbet", "claimall", "reprint"};
    const QStringList while_closed{"claimall", "reprint"};

    // 8 seconds is already past the closing second, yet after a fresh entry claim and cancel still
    // work. The info window does not open.
    visit(1000, 8);
    EXPECT_EQ(services_that_answer(), all);
    press(game.info_button);
    EXPECT_FALSE(visible(game.info_window));

    play_draw(win_reply(game.result));
    next_draw(11);
    stake(first, 2);
    // While the purchase is unanswered, claim and cancel are blocked even with 11 seconds on the
    // clock; claim all and reprint go on.
    press(game.buy_button);
    EXPECT_EQ(services_that_answer(), while_closed);

    answer("bet", {{"status", true}});
    EXPECT_EQ(services_that_answer(), all);

    // The count goes from 11 to 10, which is the closing second.
    pass_seconds(1);
    EXPECT_EQ(services_that_answer(), while_closed);
}

TEST_P(DeckGameTest, AClaimRingsAndClaimAllDoesNot) {
    const QJsonObject added{{"status", true}, {"credit", 1500}};
    visit();
    type(deck.claim_field, "78");

    EXPECT_THAT(sounds_of(deck.claim_button), ElementsAre("selectSound"));
    answer("take", added);
    EXPECT_THAT(heard(), ElementsAre("got_my_ticket"));

    press(info("info_gamehistory.claimAll_btn"));
    answer("claimall", added);
    // heard() was last emptied before the press, so neither the press nor the answer made a sound.
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_P(DeckGameTest, TheHistoryTabFreesTheButtonsOfAnUnansweredClaim) {
    const QString claim_all = info("info_gamehistory.claimAll_btn");
    visit();
    // Left unanswered, which keeps the button disarmed until something frees it.
    press(claim_all);

    press(game.info_button);
    EXPECT_EQ(placed(claim_all).armed(), deck.opening_frees_claims);

    // Where opening the window has armed the button, this disarms it again, so that the history
    // tab has something to free in both games.
    press(claim_all);
    press(info("history_btn"));
    EXPECT_TRUE(placed(claim_all).armed());
}

TEST_P(DeckGameTest, GreetsOnlyAMultiplierAboveOne) {
    visit();
    // The last argument is the multiplier; with 1 none of the four clips may show.
    play_draw(win_reply(game.result, 0, 1));
    EXPECT_EQ(bonus_animations_on_show(), 0);

    next_draw();
    play_draw(win_reply(game.result, 0, 2));
    EXPECT_EQ(bonus_animations_on_show(), 4);
    EXPECT_EQ(state(deck.result_card + ".bonus"), 2);
}

TEST_P(DeckGameTest, APurchaseEndsTheLightAndThePopupAndTheClosingSecondTheCard) {
    visit();
    // A win of 140 brings up the light and the popup, and both are still there when the next draw
    // takes stakes.
    play_draw(win_reply(game.result, 140));
    next_draw(11);
    stake(first, 2);
    EXPECT_TRUE(visible("blink_light"));
    EXPECT_TRUE(visible(names.win_popup));

    buy();
    EXPECT_FALSE(visible("blink_light"));
    EXPECT_FALSE(visible(names.win_popup));
    EXPECT_TRUE(visible(deck.result_card));

    // The card outlasts the light and the popup: it stays through the purchase and goes at second
    // 10.
    pass_seconds(1);
    EXPECT_FALSE(visible(deck.result_card));
}

INSTANTIATE_TEST_SUITE_P(Games, DeckGameTest,
                         testing::Values(
                             DeckGame{
                                 .wheel = sixteen_card_wheel(),
                                 .double_up = "ace_DoubleUp",
                                 .refusal_sounds = {},
                                 .refusal = "Please top-up your account",
                                 .claim_field = "aceClaim_txt",
                                 .claim_button = "ace_Claim_btn",
                                 .opening_frees_claims = true,
                                 .result_card = "aceCenter",
                                 .bonus_animations = "bonus_animation",
                             },
                             DeckGame{
                                 .wheel = fifty_two_card_wheel(),
                                 .double_up = "card52_DoubleUp",
                                 .refusal_sounds = {"clicksnd"},
                                 .refusal = "",
                                 .claim_field = "card52Claim_txt",
                                 .claim_button = "card52_Claim_btn",
                                 .opening_frees_claims = false,
                                 .result_card = "card52_bonus",
                                 .bonus_animations = "card52_bnsAnimation",
                             }),
                         wheel_name);

} // namespace
} // namespace zelvane::test
