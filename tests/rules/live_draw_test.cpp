/*
 * Follows a live draw from the countdown through the post of the board, the spin and the result to
 * the opening of the next one. Server messages are pushed by hand and time is advanced in seconds
 * or frames, so tests can make a result late or start a countdown in the middle of a spin. Much of
 * this concerns the order in which the timer, the init reply and the end of the spin arrive, and
 * what each order does to stakes and balance.
 */
#include "tests/rules/live_test.h"

namespace zelvane::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

class LiveDraw : public LiveTest {
protected:
    /// Lets the next draw open while the wheels of this one turn. It takes an init reply that no
    /// opening has used up, as after an entry in the last seconds.
    void open_during_spin() {
        // With 8 seconds left the entry does not open betting, so its init reply is still unused
        // when the timer starts during the spin.
        enter(1000, 8);
        start_spin();
        take_post();
        pass_frames(10);
        push(start_timer());
    }
};

// The default place of -1 matches no index and gives a hundred zeros.
QJsonArray hundred(int place = -1, int amount = 0) {
    QJsonArray list;
    for (int i = 0; i < 100; ++i) {
        list.append(i == place ? amount : 0);
    }
    return list;
}

TEST_F(LiveDraw, TheBoardIsPostedAndClosedAtFiveSeconds) {
    enter(100.5);
    stake("1", {2});
    stake("42", {5});
    pass_seconds(14);
    stake("507", {10});
    EXPECT_EQ(countdown() + color("tripple_time_txt"), "06#ffcc00");
    heard();

    // The post leaves on the tick from 6 to 5, so the stake on 507 made at 6 is still included: 2
    // + 5 + 10 = 17, leaving 83.5.
    pass_seconds(1);
    EXPECT_EQ(countdown() + color("tripple_time_txt"), "05#fa2a05");
    EXPECT_EQ(info_line(), "No More Play");
    EXPECT_THAT(heard(), ElementsAre("no_more_sound"));
    EXPECT_TRUE(visible("noMorePlayTriple"));
    EXPECT_FALSE(betting_open());
    EXPECT_EQ(armed_buttons(), "");
    EXPECT_EQ(lit_coin(), 0);

    QJsonObject expected{{"hello", "values"},
                         {"api_token", "T0KEN"},
                         {"total_bet", 17},
                         {"uniqid", 77},
                         {"current_balance", 83.5},
                         {"single_betvalues", QJsonArray{0, 2, 0, 0, 0, 0, 0, 0, 0, 0}},
                         {"double_betvalues", hundred(42, 5)}};
    for (int hundreds = 0; hundreds < 10; ++hundreds) {
        // The triples are split by their first digit, so 507 is entry 7 of list 5 and the other
        // nine lists are zeros.
        expected[numbered("tripple_betvalues_", hundreds)] = hundred(hundreds == 5 ? 7 : -1, 10);
    }
    EXPECT_EQ(request("index").url, "http://game.test:8052/index");
    EXPECT_THAT(request("index").form.keys(), ElementsAre("test1"));
    EXPECT_EQ(take_post(), expected);
}

TEST_F(LiveDraw, AnEmptyBoardIsPostedWithoutListsUnderTheLatestPlayId) {
    enter();
    play_draw();
    // A failed post raises no message and is not sent again, so the request taken below is that of
    // the second draw.
    fail("index");
    answer_init(900, 78);
    push(start_timer());
    play_draw();

    EXPECT_EQ(take_post(), (QJsonObject{{"hello", "values"},
                                        {"api_token", "T0KEN"},
                                        {"total_bet", 0},
                                        {"uniqid", 78},
                                        {"current_balance", 900}}));
    EXPECT_EQ(pending("index"), 0);
    EXPECT_EQ(popup(), "");
}

TEST_F(LiveDraw, ACountdownActsFromNinetyAndPostsOnlyIfItPassesFive) {
    struct Case {
        int seconds_left;
        const char* first_tick;
        int posts;
    };
    for (const Case& c :
         {Case{95, "", 0}, Case{91, "90", 0}, Case{0, "", 0}, Case{5, "04", 0}, Case{6, "05", 1}}) {
        enter(1000, c.seconds_left);
        pass_seconds(1);
        EXPECT_EQ(countdown(), c.first_tick);
        EXPECT_EQ(pending("index"), c.posts) << c.seconds_left;
        tap("close_triple");
    }
}

TEST_F(LiveDraw, TheWheelsStopOneAfterTheOtherIn151Frames) {
    enter();
    start_spin();
    EXPECT_EQ(heard().last(), "spinSound");
    EXPECT_THAT(wheels(), ElementsAre(15, 15, 25));

    EXPECT_THAT(stop_sounds_in(150), ElementsAre(51, 101));
    // The last wheel is still about one full turn ahead after 150 frames. The final frame sets it
    // to 1152, the same angle without the extra 360, and only then is the init request sent.
    EXPECT_THAT(wheels(), ElementsAre(1188, -972, DoubleNear(1152 + 360, 3.5)));
    EXPECT_FALSE(placed("tripleChanceCenter").playing());
    EXPECT_EQ(pending("init"), 0);
    pass_frames(1);
    EXPECT_THAT(wheels(), ElementsAre(1188, -972, 1152));
    EXPECT_EQ(pending("init"), 1);
}

TEST_F(LiveDraw, TheEndShowsResultAndWinsOverTheStakesUntilTheNextDraw) {
    enter();
    stake("3", {5});
    stake("507", {2});
    play_draw(with(angle_no(1818), {{"singleWin", 18}, {"tripleWin", 1800}}));

    EXPECT_EQ(texts({"winnerBox.main.main_txt", "tripleNo", "doubleNo", "singleNo",
                     "tripple_total_win_txt", "tripple_hst_0"}),
              "507 5 0 7 1818 5");
    EXPECT_EQ(state("tripleCenter"), 2);
    EXPECT_EQ(bar_figures("Win"), "18* 0 1800*");
    EXPECT_THAT(win_marks(), ElementsAre("7", "07", "507"));
    // The winning mark takes the place of the stake on 507, so only the losing spot still reads as
    // staked.
    EXPECT_EQ(stakes(), (Staked{{"3", 5}}));
    EXPECT_EQ(tabs(), "1111121111");
    EXPECT_FALSE(visible("youWin_PopUp"));
    pass_seconds(1);
    EXPECT_EQ(texts({"youWin_PopUp.wonTxt", "youWin_PopUp.singleWinTxt",
                     "youWin_PopUp.doubleWinTxt", "youWin_PopUp.tripleWinTxt"}),
              "1818 18 0 1800");

    answer_init(2811);
    // The balance is 1000 - 7 + 1818 = 2811. The played 7 is not deducted again, and its total
    // stays on show until the timer starts.
    EXPECT_EQ(money(), "2811.00 7");
    EXPECT_FALSE(betting_open());

    push(start_timer());
    EXPECT_EQ(money(), "2811.00 0");
    // The board has 10 + 100 + 1000 = 1110 spots, so none keeps a stake or a winning mark.
    EXPECT_EQ(spots_in_state(1).size(), 1110);
    EXPECT_EQ(bar_figures("Win"), "0 0 0");
    EXPECT_EQ(texts({"tripple_total_win_txt", "winnerBox.main.main_txt"}), " 123");
    EXPECT_EQ(state("bonusIndicator.bonusValue"), 2);
    EXPECT_EQ(color("tripple_time_txt"), "#ffcc00");
    for (const char* clip : {"youWin_PopUp", "tripleCenter", "noMorePlayTriple"}) {
        EXPECT_FALSE(visible(clip)) << clip;
    }
}

TEST_F(LiveDraw, TheWinChoosesTheSoundThePopupAndThePreviousButton) {
    // The louder case begins at exactly 1000. A win of 0 and a null amount are treated alike, with
    // no sound and no popup.
    const std::vector<std::pair<QJsonObject, QStringList>> cases{
        {angle_no(1000), {"coinWinSnd"}},
        {angle_no(999), {"winSound"}},
        {angle_no(0), {}},
        {with(angle_no(), {{"winamount", QJsonValue()}}), {}}};
    for (const auto& [result, win_sound] : cases) {
        enter();
        start_spin(result);
        // Playing all frames but the last here uses up the earlier sounds, so heard() below
        // returns only those of the end.
        stop_sounds_in(spin_frames - 1);
        pass_seconds(2);

        EXPECT_EQ(heard(), (QStringList{"stop", "cling_sound", "finalbell"} + win_sound));
        EXPECT_EQ(visible("youWin_PopUp"), !win_sound.isEmpty());
        EXPECT_EQ(armed_buttons(), win_sound.isEmpty() ? "info" : "previous info");
        answer_init();
        tap("close_triple");
    }
}

TEST_F(LiveDraw, ThePopupKeepsItsAmountWhenTheNextDrawBeginsFirst) {
    enter();
    play_draw(angle_no(900));
    // The popup is due one second after the end, and the timer starts before that. The reset for
    // the new draw must not wipe the amount it will show.
    push(start_timer());
    pass_seconds(1);
    EXPECT_EQ(text("youWin_PopUp.wonTxt"), "900");
}

TEST_F(LiveDraw, TheWheelsTurnFreelyUntilALateResultComes) {
    enter();
    // The countdown runs out without a result, so the wheels turn by 10 a frame from where they
    // stand.
    pass_seconds(20);
    EXPECT_EQ(heard().last(), "spinSound");
    pass_frames(3);
    EXPECT_THAT(wheels(), ElementsAre(1224 + 30, -828 - 30, 1116 + 30));

    pass_seconds(9);
    push(angle_no());
    pass_frames(spin_frames);
    EXPECT_EQ(text("winnerBox.main.main_txt"), "507");
    EXPECT_EQ(popup(), "");

    // The wait is over for good: the next result waits for its countdown.
    push(start_timer());
    // This result arrives during a countdown. If the earlier wait were still on, the wheels would
    // leave their starting places at once.
    push(angle_no());
    pass_seconds(5);
    EXPECT_THAT(wheels(), ElementsAre(1224, -828, 1116));
}

TEST_F(LiveDraw, TenSecondsWithoutAResultStopTheVisitEvenAfterANewCountdown) {
    enter();
    pass_seconds(20 + 4);
    // The wait began at zero, 4 seconds ago, and the new countdown does not restart it. Five more
    // seconds make 9, and the next one brings the error.
    push(start_timer());
    pass_seconds(5);
    EXPECT_EQ(popup(), "");
    pass_seconds(1);
    EXPECT_EQ(popup(), "NETWORK ERROR!");

    const std::vector<double> stopped_at = wheels();
    pass_seconds(1);
    EXPECT_EQ(wheels(), stopped_at);
}

TEST_F(LiveDraw, ANewCountdownGivesBackWhatHasNotBeenPlayed) {
    // While betting, in the closing seconds, and during the spin.
    for (const int seconds : {3, 17, 21}) {
        enter();
        stake("3", {10});
        push(angle_no());
        pass_seconds(seconds);
        push(start_timer());
        EXPECT_EQ(money(), "1000.00 0") << seconds;
        EXPECT_EQ(stakes(), Staked()) << seconds;
        pass_seconds(1);
        EXPECT_EQ(countdown(), "89") << seconds;
        tap("close_triple");
    }
}

TEST_F(LiveDraw, ADrawThatEndsInTheNextCountdownOpensBettingAtOnce) {
    enter();
    start_spin();
    push(start_timer());
    EXPECT_FALSE(betting_open());
    pass_frames(spin_frames);
    EXPECT_EQ(info_line(), "Place your chips");

    stake("3", {10});
    // The reply comes after betting has opened and a coin has been placed, so the new stake is
    // taken off it: 500 - 10 = 490.
    answer_init(500);
    EXPECT_EQ(money(), "490.00 10");
    tap("triple90_clear_btn");
    EXPECT_EQ(money(), "500.00 0");
}

TEST_F(LiveDraw, OpeningAtADrawsEndTakesElevenSecondsAndClearsThePlayedStakes) {
    // The spin takes two of these seconds.
    for (const int seconds_left : {13, 12}) {
        enter();
        stake("3", {10});
        start_spin();
        push(initial_start(seconds_left));
        pass_frames(spin_frames);
        EXPECT_EQ(betting_open(), seconds_left == 13);
        EXPECT_EQ(money(), seconds_left == 13 ? "990.00 0" : "990.00 10");
        answer_init();
        tap("close_triple");
    }
}

TEST_F(LiveDraw, StakesPlacedDuringTheSpinKeepTheirTotalAndArePosted) {
    // The stake made below belongs to the next draw, so the end of the current spin must neither
    // clear it nor return it.
    open_during_spin();
    stake("3", {10});
    pass_frames(spin_frames);
    answer_init();
    EXPECT_EQ(money(), "990.00 10");
    EXPECT_EQ(armed_buttons(), "clear remove double info");

    start_spin();
    EXPECT_EQ(take_post()["total_bet"], 10);
}

TEST_F(LiveDraw, PostedStakesAreNeitherDeductedNorPostedAgain) {
    enter();
    stake("3", {10});
    play_draw();
    take_post();
    push(start_timer());
    tap("tripple90_previous_btn");
    // The countdown goes from 90 to 5, which posts the restored bet.
    pass_seconds(85);
    EXPECT_EQ(take_post()["total_bet"], 10);
    // This balance arrives after the post, so the 10 is not taken off it, unlike a stake that has
    // not been sent yet.
    answer_init(980);
    EXPECT_EQ(money(), "980.00 10");

    // The new countdown passes 5 again after one second, and its post must be empty because the 10
    // has already been sent.
    push(initial_start(6));
    pass_seconds(1);
    EXPECT_EQ(take_post()["total_bet"], 0);
}

} // namespace
} // namespace zelvane::test
