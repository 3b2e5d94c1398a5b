/*
 * Checks what the two-digit game shows and plays in the course of a draw: countdown, clocks and
 * bar, the two wheels, the display of a win and the strip of earlier results. A test enters with
 * some seconds left, moves the game on with pass_seconds, pass_frames and server replies, and
 * reads the screen back through the fixture. The countdown leads to the spin, and the reply to
 * "start" opens the next draw. heard() hands over the sounds since its last call and forgets them,
 * so a call whose result is dropped clears the record for the next check.
 */
#include <cmath>

#include "display/gauge.h"
#include "tests/rules/two_digit_test.h"

namespace zelvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TwoDigitDrawTest : public TwoDigitTest {
protected:
    double timer_bar() const { return placed<Gauge>("timerLine").value(); }

    /// The digit whose face stands under the pointer.
    int face_on_top(const QString& wheel) const {
        for (const QVariant& face : placed<Wheel>(wheel).faces()) {
            // Sums below zero work too, as fmod keeps the sign: -720 gives -0, which equals 0. The
            // comparison is exact, so a wheel that stops a fraction of a degree off matches no
            // face.
            if (std::fmod(face.toMap()["angle"].toDouble() + rotation(wheel), 360) == 0) {
                return face.toMap()["value"].toInt();
            }
        }
        // Equals no digit, so a wheel resting between two faces fails the comparison in the test.
        return -1;
    }

    // Gathers the five texts of one box in the order units, tens, both digits, multiplier and
    // time. A box that shows nothing yields five empty strings rather than an empty row.
    Row strip_box(int box) const {
        Row texts;
        for (const QString family : {"Asingle", "Bsingle", "double", "bonus", "time"}) {
            texts.append(text(numbered(family + "_hst_", box)));
        }
        return texts;
    }
};

TEST_F(TwoDigitDrawTest, EntryShowsTheDrawThatTheLobbyHandedOver) {
    enter(90, {{"win_position", 7}});
    EXPECT_EQ(text("player_txt"), "agent");
    EXPECT_EQ(text("double_unique_id_txt"), "Game ID: 41");
    EXPECT_EQ(text("double_nextDraw_time1"), "18:45");
    // The wheels turn opposite ways: 1116 is three full turns and 36 degrees, -792 is two full
    // turns back and another 72.
    EXPECT_EQ(rotation("double_wheel1"), 1116);
    EXPECT_EQ(rotation("double_wheel2"), -792);
    // Three quarters of 254.2, the length that the restarts further down are measured against.
    EXPECT_NEAR(timer_bar(), 190.65, 1e-9);
    EXPECT_FALSE(visible("wheel_arrow"));
}

TEST_F(TwoDigitDrawTest, TheLastSecondsBlinkThenCloseThenTurnRedThenTick) {
    struct Second {
        const char* count;
        const char* color;
        bool blinking;
        const char* info_line;
        const char* sound;
    };
    // The loop passes one second for each row, so the counts must fall by one without a gap,
    // starting one below the 17 of the entry.
    const std::vector<Second> seconds{{"16", "#ffffff", false, "Place your bets.", ""},
                                      {"15", "#ffffff", true, "Place your bets.", ""},
                                      {"14", "#ffffff", true, "Place your bets.", ""},
                                      {"13", "#ffffff", true, "Place your bets.", ""},
                                      {"12", "#ffffff", true, "Place your bets.", ""},
                                      {"11", "#ffffff", false, "No more bets.", "no_more_sound"},
                                      {"10", "#ff0000", false, "No more bets.", ""},
                                      {"9", "#ff0000", false, "No more bets.", "tripple_sound"}};
    enter(17);
    // Drops the sounds of the entry, so that the first row hears its own second alone.
    heard();
    for (const Second& second : seconds) {
        SCOPED_TRACE(second.count);
        pass_seconds(1);
        EXPECT_EQ(text("double_time_txt"), second.count);
        EXPECT_EQ(color("double_time_txt"), second.color);
        EXPECT_EQ(placed("time_blink").playing(), second.blinking);
        EXPECT_EQ(info_line(), second.info_line);
        EXPECT_EQ(heard().join(' '), second.sound);
    }
    pass_seconds(30);
    // One tick for each count from 8 down to 0 makes nine. The other 21 of the 30 seconds add no
    // sound, and the count stays at 0.
    EXPECT_EQ(heard(), QStringList(9, "tripple_sound"));
    EXPECT_EQ(text("double_time_txt"), "0");
}

TEST_F(TwoDigitDrawTest, ALateEntryInvitesBetsInWordsOnlyAndUntilItsFirstTick) {
    enter(5);
    // At 5 seconds betting is already over, yet the line still invites. The first tick corrects
    // it, without the closing sound having been played at entry.
    EXPECT_EQ(info_line(), "Place your bets.");
    EXPECT_THAT(heard(), IsEmpty());
    pass_seconds(1);
    EXPECT_EQ(info_line(), "No more bets.");
}

TEST_F(TwoDigitDrawTest, TheClockAndTheBarFollowEveryRestartAndResync) {
    enter(31);
    pass_seconds(1);
    EXPECT_TRUE(visible("double_clock240") && !visible("double_clock"));
    EXPECT_EQ(state("double_clock240"), 60);
    answer("time", {{"seconds", 66}});
    // Read before another second passes, so the answer itself must move the bar and not the next
    // tick.
    EXPECT_NEAR(timer_bar(), 254.2 / 5, 1e-9);

    play_draw(win_reply(47));
    answer("start", with(start_reply(0), {{"game_time", 120}, {"time", 60}}));
    EXPECT_TRUE(visible("double_clock") && !visible("double_clock240"));
    EXPECT_NEAR(timer_bar(), 254.2 / 2, 1e-9);
    // The restart blanks the count, and the first tick fills it again.
    EXPECT_EQ(text("double_time_txt"), "");
    pass_seconds(1);
    EXPECT_EQ(state("double_clock"), 61);

    play_draw(win_reply(47));
    answer("start", with(start_reply(0), {{"game_time", 240}, {"time", 0}}));
    pass_seconds(1);
    EXPECT_EQ(timer_bar(), 254.2);
}

// Runs through all hundred results in one visit. After 120 frames one is left, and in that last
// frame both wheels must still move 3 degrees in their own direction, so a jump onto the result
// would fail. For 47 the tens wheel must then show 4 and the units wheel 7.
TEST_F(TwoDigitDrawTest, EverySpinGlidesOntoItsResult) {
    enter(6);
    for (int result = 0; result < 100; ++result) {
        SCOPED_TRACE(result);
        start_spin(win_reply(result));
        pass_frames(120);
        const double tens = rotation("double_wheel1");
        const double units = rotation("double_wheel2");
        pass_frames(1);
        EXPECT_NEAR(rotation("double_wheel1") - tens, 3, 1e-6);
        EXPECT_NEAR(rotation("double_wheel2") - units, -3, 1e-6);
        EXPECT_EQ(face_on_top("double_wheel1"), result / 10);
        EXPECT_EQ(face_on_top("double_wheel2"), result % 10);
        // Opens the next draw, from which the following result is spun.
        answer("start", start_reply(6));
    }
}

TEST_F(TwoDigitDrawTest, TheSpinEndsOnTheResultTheWinAndTheMultiplier) {
    enter();
    start_spin(with(win_reply(7, 180, 2), {{"game_play", 44}}));
    EXPECT_EQ(info_line(), "For Amusement Only No Cash Value");
    // Also empties the record, which leaves the two sounds of the stop for the check after the
    // last frame.
    EXPECT_EQ(heard().back(), "tripple_wheel");
    pass_frames(121);

    EXPECT_THAT(heard(), ElementsAre("stop", "for_wheel_end"));
    // The label is one above the game_play of the win reply: 44 gives 45.
    EXPECT_EQ(text("double_unique_id_txt"), "Game ID: 45");
    EXPECT_EQ(text("doubleCenter.box.txt"), "07");
    EXPECT_EQ(state("doubleCenter.bonus"), 2);
    EXPECT_EQ(text("double_total_win_txt"), "180");
    EXPECT_TRUE(visible("doublewin_popup"));
    EXPECT_EQ(text("doublewin_popup.win_txt"), "180");
    EXPECT_TRUE(visible("double_wincoin4"));
    // Result 7 counts as 07, so the units spot 7, the tens spot 0 and the sheet's point 7 light up
    // together. The extra parentheses keep the macro from splitting the array at its commas.
    EXPECT_THAT((std::array{state("Asingle_7"), state("Bsingle_0"), state(point(7))}),
                testing::Each(3));

    // The arrow is still hidden 150 frames after the start of the spin and is there by frame 152.
    pass_frames(29);
    EXPECT_FALSE(visible("wheel_arrow"));
    pass_frames(2);
    EXPECT_TRUE(visible("wheel_arrow"));
    EXPECT_EQ(text("wheel_arrow.wheel_1_txt") + text("wheel_arrow.wheel_2_txt"), "07");
}

TEST_F(TwoDigitDrawTest, ADrawWithoutWinOrMultiplierShowsAPlainZero) {
    enter();
    play_draw(win_reply(66));
    EXPECT_EQ(text("double_total_win_txt"), "0");
    EXPECT_FALSE(visible("doublewin_popup"));
    EXPECT_FALSE(visible("double_wincoin1"));
}

TEST_F(TwoDigitDrawTest, TheWinStaysIntoTheNextDrawAndGoesPieceByPiece) {
    enter();
    play_draw(win_reply(47, 90));
    press("double_autoclaim_enable_btn");
    // The game_play of 99 and the win_position of 0 are bait: the label must keep the 42 that came
    // with the draw, and the wheels must stay on 47.
    answer("start",
           with(start_reply(12),
                {{"next_draw", "2026-03-05 18:47:00"}, {"game_play", 99}, {"win_position", 0}}));
    EXPECT_EQ(info_line(), "Place your bets.");
    EXPECT_EQ(text("double_nextDraw_time1"), "18:47");
    EXPECT_EQ(text("double_unique_id_txt"), "Game ID: 42");
    EXPECT_EQ(face_on_top("double_wheel1"), 4);
    EXPECT_EQ(state(point(47)), 3);

    // Choosing a coin puts out the winning point and empties the total, while the popup stays
    // until the closing second, when 12 becomes 11.
    choose(5);
    EXPECT_EQ(state(point(47)), 1);
    EXPECT_EQ(text("double_total_win_txt"), "");
    EXPECT_TRUE(visible("doublewin_popup"));

    pass_seconds(1);
    EXPECT_FALSE(visible("doublewin_popup"));
    EXPECT_TRUE(visible("wheel_arrow"));
    // The arrow outlives the popup and goes when the next spin starts.
    start_spin(win_reply(1));
    EXPECT_FALSE(visible("wheel_arrow"));
}

TEST_F(TwoDigitDrawTest, TheStripShowsOnlyResultsThatExistAndWaitsForTheRestart) {
    // Box 2 has a tens digit of 10 and a result of 100, both out of range, so its units digit 0
    // and its multiplier are blanked with them and its time alone remains. Numbers and strings are
    // mixed, since both must be read. A multiplier of 1 is written as N, and 12 as 12x.
    const QJsonObject strip{{"double_history_andar", QJsonArray{5, "7", 0}},
                            {"double_history_bahar", QJsonArray{0, "4", 10}},
                            {"double_history", QJsonArray{5, "47", 100}},
                            {"double_history_bonus", QJsonArray{1, "12", 2}},
                            {"double_history_time", QJsonArray{"18:44", "18:42", "18:41"}}};
    enter(50, strip);
    EXPECT_THAT(strip_box(0), ElementsAre("5", "0", "05", "N", "18:44"));
    EXPECT_THAT(strip_box(1), ElementsAre("7", "4", "47", "12x", "18:42"));
    EXPECT_THAT(strip_box(2), ElementsAre("", "", "", "", "18:41"));
    // The lists have no entry for this box, so its five texts are empty.
    EXPECT_EQ(strip_box(5), Row(5));

    const QJsonObject newer = with(strip, {{"double_history", QJsonArray{15}},
                                           {"double_history_bahar", QJsonArray{1}},
                                           {"double_history_bonus", QJsonArray{0}}});
    play_draw(with(win_reply(15), newer));
    // The new history arrives with the win reply but must not show yet, as it would give the
    // result away during the spin.
    EXPECT_EQ(text("double_hst_0"), "05");
    answer("start", with(start_reply(80), newer));
    EXPECT_THAT(strip_box(0), ElementsAre("5", "1", "15", "N", "18:44"));

    play_draw(win_reply(3));
    answer("start", start_reply(80));
    // Replies without history leave the strip as it was.
    EXPECT_EQ(text("double_hst_0"), "15");
}

} // namespace
} // namespace zelvane::test
