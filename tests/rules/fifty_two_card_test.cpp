/*
 * Plays the 52-card wheel game through simulated visits, presses and draws, and checks the stakes
 * sent, the two rings, the centre card and the history strip. A card is one number from 0 to 51,
 * with the rank as its remainder by 13 and the suit as its quotient. Tests enter with visit, run a
 * draw, then read the screen back through the fixture's helpers.
 */
#include "tests/support/wheel_games.h"

namespace zelvane::test {
namespace {

class FiftyTwoCardTest : public WheelGameTest {
protected:
    FiftyTwoCardTest() : WheelGameTest(fifty_two_card_wheel()) {}

    std::pair<double, double> rings() const {
        return {rotation("crd52_numWheel"), rotation("crd52_symbWheel")};
    }

    // Card 22, for example, must stand at ranks[9] = 332 and suits[1] = 27. The centre clip counts
    // its states from 1, hence card + 1.
    void expect_on_show(int card) const {
        constexpr std::array<double, 13> ranks{27,  82, 249, 166, 0,   276, 138,
                                               221, 55, 332, 194, 304, 110};
        constexpr std::array<double, 4> suits{0, 27, 55, 82};
        EXPECT_EQ(rings(), std::pair(ranks[card % 13], suits[card / 13]));
        EXPECT_EQ(under_pointer("crd52_numWheel"), card % 13);
        EXPECT_EQ(under_pointer("crd52_symbWheel"), card / 13);
        EXPECT_EQ(state("card52_bonus"), card + 1);
        EXPECT_TRUE(visible("card52_bonus") && !placed("card52_bonus").blank());
    }

    // A hidden slot gives an empty list, which keeps it distinct from one that is shown but blank.
    QStringList slot(int i) const {
        const QString name = numbered("card52Hst", i);
        if (!visible(name)) {
            return {};
        }
        return {placed(name).blank() ? "blank" : QString::number(state(name)), text(name + ".tme"),
                text(name + ".bonus")};
    }
};

TEST_F(FiftyTwoCardTest, SendsFiftyTwoStakesSuitBySuitAndNeverAsksForAutoClaim) {
    visit(5000);
    stake("hrt_A", 1);
    stake("spd_10", 5);
    stake("dce_2", 50);
    stake("clb_K", 1000);
    press("card52_autoclaim_enable_btn");

    const Variables form = buy();

    // A stake's place is suit * 13 + rank, so spd_10 falls on 13 + 9 = 22 and clb_K on 51.
    EXPECT_EQ(form["bet_values"],
              "[1,0,0,0,0,0,0,0,0,0,0,0,0,"
              "0,0,0,0,0,0,0,0,0,5,0,0,0,"
              "0,50,0,0,0,0,0,0,0,0,0,0,0,"
              "0,0,0,0,0,0,0,0,0,0,0,0,1000]");
    EXPECT_EQ(form["print_stat"], "2");
    EXPECT_EQ(state("card52_autoclaim_enable_btn"), 2);
}

TEST_F(FiftyTwoCardTest, TheLuckyPointAddsOneCoinToAnyCard) {
    visit();
    // The values are spread over 52 cards: 0 gives card 0, 0.999 gives 51, and 0.5 gives 26, which
    // comes twice and so holds 4.
    device.random.script = {0, 0.999, 0.5, 0.5};

    for (int i = 0; i < 4; ++i) {
        EXPECT_THAT(sounds_of("LP_btn"), testing::ElementsAre("bet_sound"));
    }

    EXPECT_EQ(board(), (Shown{{"hrt_A", 2}, {"clb_K", 2}, {"dce_A", 4}}));
}

TEST_F(FiftyTwoCardTest, BothRingsAndTheCentreShowEveryCardAtEntryAndAfterASpin) {
    for (int card = 0; card < 52; ++card) {
        SCOPED_TRACE(card);
        // The entry card is never the drawn one, as card and 51 - card cannot be equal, so rings
        // that failed to move would be noticed.
        visit(1000, 6, {{"win_position", 51 - card}});
        expect_on_show(51 - card);

        play_draw(win_reply(card));
        expect_on_show(card);
    }
}

TEST_F(FiftyTwoCardTest, TheRingsTurnAgainstEachOtherFromWhereTheyStand) {
    visit(1000, 6, {{"win_position", 22}});

    start_spin(win_reply(0));
    pass_frames(130);

    EXPECT_EQ(rings(), std::pair(332.0 + 1300, 27.0 - 1300));
    EXPECT_FALSE(visible("card52_bonus"));
}

TEST_F(FiftyTwoCardTest, OnlyTheClosingOfBettingPutsTheLightOut) {
    visit();
    play_draw(win_reply(22));
    next_draw(8);

    start_spin(win_reply(22));

    EXPECT_TRUE(visible("blink_light"));
}

TEST_F(FiftyTwoCardTest, TheStripHasTwentySlotsAndHidesThoseWithoutAnEntry) {
    QJsonArray cards;
    for (int card = 0; card < 25; ++card) {
        cards.append(card);
    }
    visit(1000, 50, {{"history", cards}});
    EXPECT_EQ(slot(19).value(0), "20");

    // The null entry hides its slot in spite of its time and bonus, while 52, one past the last
    // card, leaves a blank slot that keeps its time.
    const QJsonObject strip{{"history", QJsonArray{0, "51", QJsonValue(), 52}},
                            {"times", QJsonArray{"10:00", "10:01", "10:02", "10:03"}},
                            {"history_bonus", QJsonArray{1, 2, 1, 3}}};
    play_draw(with(win_reply(0), strip));
    EXPECT_EQ(slot(1).value(0), "2") << "the strip waits for the next draw";

    next_draw(50, strip);
    EXPECT_EQ(slot(0), (QStringList{"1", "10:00", ""}));
    EXPECT_EQ(slot(1), (QStringList{"52", "10:01", "2x"}));
    EXPECT_EQ(slot(2), QStringList());
    EXPECT_EQ(slot(3), (QStringList{"blank", "10:03", ""}));
    EXPECT_EQ(slot(19), QStringList());
}

} // namespace
} // namespace zelvane::test
