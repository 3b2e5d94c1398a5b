/*
 * Checks the sixteen card wheel game: the order of stakes in a ticket, the auto claim switch, the
 * countdown ring, the wheel, and the strip of past results. The fixture hands the description of
 * this game to WheelGameTest, whose helpers do the staking, buying and drawing. A typical test
 * starts with visit(), goes through a draw with play_draw() or start_spin(), and opens the
 * following one with next_draw(). Replies are built with altered fields where a test is about what
 * the game accepts from the server.
 */
#include "display/gauge.h"
#include "tests/support/wheel_games.h"

namespace zelvane::test {
namespace {

class SixteenCardTest : public WheelGameTest {
protected:
    SixteenCardTest() : WheelGameTest(sixteen_card_wheel()) {}

    /// A strip box as deck number, multiplier and time; empty where it shows no card.
    QString box(int i) const {
        // The multiplier is a child clip of the card and the time is a separate text, so a full
        // box reads like "52 x3 10:01".
        const QString card = numbered("aceHst", i);
        return placed(card).blank() ? QString()
                                    : QString("%1 x%2 %3")
                                          .arg(state(card))
                                          .arg(state(card + ".bonus"))
                                          .arg(text(numbered("hst_t_", i)));
    }
};

TEST_F(SixteenCardTest, SendsSixteenStakesInTheOrderOfTheCards) {
    visit();
    stake("hearts_Ajack", 2);
    stake("clubs_Aking", 10);
    EXPECT_EQ(buy()["bet_values"], "[0,2,0,0,0,0,0,0,0,0,0,0,0,0,0,10]");

    for (int place = 0; place < 16; ++place) {
        // Coin 1 is pressed place + 1 times, which gives each spot a different amount and would
        // reveal two swapped places.
        stake(names.spots[place], 1, place + 1);
    }
    EXPECT_EQ(buy()["bet_values"], "[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16]");
}

TEST_F(SixteenCardTest, TheAutoClaimSwitchAnswersAtAnyTimeAndIsOffAtEachEntry) {
    const QString autoclaim = "card16_autoclaim_enable_btn";
    const auto print_stat = [this] {
        // An empty board sends no request, so there has to be a stake before the form can be read.
        stake("hearts_Aace", 2);
        return buy()["print_stat"];
    };
    // With 8 seconds left the closing second is already over, yet the switch must still answer.
    visit(1000, 8);
    press(autoclaim);
    // State 1 is on and is sent as print_stat "1"; state 2 is off and is sent as "2".
    EXPECT_EQ(state(autoclaim), 1);
    play_draw(win_reply(26));
    next_draw();
    EXPECT_EQ(print_stat(), "1");

    press(autoclaim);
    EXPECT_EQ(print_stat(), "2");

    press(autoclaim);
    visit();
    EXPECT_EQ(state(autoclaim), 2);
    EXPECT_EQ(print_stat(), "2");
}

TEST_F(SixteenCardTest, TheRingCoversTheShareOfTheDrawThatIsLeft) {
    visit(1000, 90);
    const auto& ring = placed<Gauge>("aceTimer_needle.ace_circle");
    EXPECT_FALSE(ring.visible());

    int remaining = 90;
    // At 29 seconds the exact 244 falls just short in binary.
    for (const auto& [second, first_spoke] : {std::pair{89, 4}, {45, 180}, {29, 243}, {0, 360}}) {
        // Passes the difference to the preceding row, so the steps are 1, 44, 16 and 29 seconds.
        pass_seconds(std::exchange(remaining, second) - second);
        EXPECT_TRUE(ring.visible());
        EXPECT_EQ(ring.value(), first_spoke) << second;
    }
}

TEST_F(SixteenCardTest, EveryCardComesToRestUnderThePointer) {
    // By rising rest angle: JC, QD, KS, AC, JH, QC, KD, AH, JS, QH, KC, AS, JD, QS, KH, AD.
    double rest = 11.25;
    // Sixteen cards share 360 degrees, so neighbours lie 22.5 apart. Both 11.25 and 22.5 are exact
    // in binary, which allows the equality checks on the resting wheel.
    for (const int card : {50, 38, 26, 40, 11, 51, 39, 1, 24, 12, 52, 14, 37, 25, 13, 27}) {
        SCOPED_TRACE(card);
        visit(1000, 6, {{"win_position", card}});
        EXPECT_EQ(rotation("aceWheel"), rest);
        EXPECT_FALSE(visible("aceCenter"));

        start_spin(win_reply(card));
        // The spin takes 96 + 1 + 139 + 1 = 237 frames. For card 50, resting at 11.25, the angle
        // is -22 at frame 97, 10 at frame 236 and exactly 11.25 at the last one.
        pass_frames(96);
        EXPECT_EQ(seen(rotation("aceWheel")), 15);
        pass_frames(1);
        EXPECT_EQ(seen(rotation("aceWheel")), seen(rest - 48.25 + 15));
        pass_frames(139);
        EXPECT_NEAR(seen(rotation("aceWheel")), rest - 1.25, 1e-6);
        EXPECT_FALSE(visible("aceCenter"));

        pass_frames(1);
        EXPECT_EQ(rotation("aceWheel"), rest);
        EXPECT_EQ(under_pointer("aceWheel"), card);
        EXPECT_TRUE(visible("aceCenter"));
        EXPECT_EQ(state("aceCenter"), card);
        rest += 22.5;
    }
}

TEST_F(SixteenCardTest, ASpinPutsTheLastResultAwayEvenWithoutAClosingSecond) {
    visit();
    play_draw(win_reply(26));
    // The new draw begins below the closing second, so the start of the spin itself has to hide
    // the old result.
    next_draw(8);

    start_spin(win_reply(26));

    EXPECT_FALSE(visible("blink_light"));
    EXPECT_FALSE(visible("aceCenter"));
}

TEST_F(SixteenCardTest, AWinReplyNeedsItsHistoryAndTheMultipliersOfIt) {
    // A null history, or an entry without its multiplier, ends on screen 2; the reply with both
    // arrays leads to 7.
    const QJsonArray one{1};
    const std::vector<std::pair<QJsonObject, int>> screen_after{
        {{{"history", QJsonValue()}}, 2},
        {{{"history", one}}, 2},
        {{{"history", one}, {"double_bonus_history", one}}, 7},
    };
    for (const auto& [changes, expected] : screen_after) {
        visit(1000, 5);
        answer("win", with(win_reply(26), changes));
        EXPECT_EQ(screen(), expected);
    }
}

TEST_F(SixteenCardTest, TheStripIsFilledUpToTheFirstIncompleteEntry) {
    // Numbers may arrive as strings. The fifth entry has no time, so the filling stops before it,
    // whereas the unknown card 2 only leaves its own box empty.
    visit(1000, 50,
          {{"history", QJsonArray{1, "52", 2, 26, 39}},
           {"bonus_history", QJsonArray{1, "3", 1, 2, 1}},
           {"time_history", QJsonArray{"10:00", "10:01", "10:02", "10:03"}}});
    EXPECT_EQ(box(0), "1 x1 10:00");
    EXPECT_EQ(box(1), "52 x3 10:01");
    EXPECT_EQ(box(2), "") << "the two of hearts is not on this wheel";
    EXPECT_EQ(box(3), "26 x2 10:03");
    EXPECT_EQ(box(4), "");

    play_draw(win_reply(11));
    // A shorter history overwrites just the boxes it has entries for; box 1 keeps its card from
    // the earlier reply.
    next_draw(50, {{"history", QJsonArray{11}},
                   {"bonus_history", QJsonArray{4}},
                   {"time_history", QJsonArray{"10:04"}}});
    EXPECT_EQ(box(0), "11 x4 10:04");
    EXPECT_EQ(box(1), "52 x3 10:01");
}

} // namespace
} // namespace zelvane::test
