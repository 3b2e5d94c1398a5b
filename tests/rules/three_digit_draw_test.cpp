/*
 * Follows the three digit game through a draw: countdown, closing of bets, spin, win display and
 * the strip of past results. Tests enter with a chosen number of seconds or last result, then
 * drive time in seconds before the draw and in frames during the spin. A result such as 57 is
 * treated as three digits, 0, 5 and 7, with one wheel for each. Replies to "win" and "start" carry
 * the new data, and several tests check what remains on show between the two.
 */
#include "tests/rules/three_digit_test.h"

namespace zelvane::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

class ThreeDigitDraw : public ThreeDigitTest {
protected:
    QString strip_slot(int slot) const {
        const QString bonus = numbered("tripple_hst_bonus", slot);
        // An empty slot still yields the separators between its texts, which is why callers trim
        // it. The multiplier is added only while its clip is on show.
        return texts({numbered("single_hst_", slot), numbered("double_hst_", slot),
                      numbered("tripple_hst_", slot), numbered("hst_t_", slot)}) +
               (visible(bonus) ? " x" + plain_number(state(bonus)) : QString());
    }
};

TEST_F(ThreeDigitDraw, TheWheelsRestOnEachDigitOfTheLastResult) {
    // Each wheel has its own angle for a digit, so 57 combines the first angle of 0, the second of
    // 5 and the third of 7: 1152, -936 and 1152. The impossible result 1000 leaves the wheels at
    // 0.
    const std::map<int, std::vector<double>> rest_angles{
        {0, {1152, -972, 1260}},    {111, {1224, -900, 1332}},  {222, {1296, -828, 1404}},
        {333, {1368, -756, 1116}},  {444, {1440, -1044, 1188}}, {555, {1188, -936, 1296}},
        {666, {1116, -1008, 1224}}, {777, {1404, -1080, 1152}}, {888, {1332, -792, 1440}},
        {999, {1260, -864, 1368}},  {57, {1152, -936, 1152}},   {1000, {0, 0, 0}}};
    for (const auto& [result, angles] : rest_angles) {
        enter(50, {{"tripple_win_position", result}});
        EXPECT_EQ(wheels(), angles) << result;
        tap("close_triple");
    }
}

TEST_F(ThreeDigitDraw, ALateEntryStillInvitesBetsAndOpensTheInfoWindow) {
    // At 11 seconds betting is already closed: the tap on the spot stakes nothing, although the
    // line still invites bets.
    enter(11);
    EXPECT_EQ(texts({"tripple_info_txt", "nextDraw_time1"}), "Place your bets. 18:45:30");
    EXPECT_EQ(state("tripple_fun_coin_1"), 1);
    tap(spot("3"));
    EXPECT_EQ(money(), "1000.00 0");
    tap("triple_info_btn");
    EXPECT_TRUE(visible("triple_info_page"));
}

TEST_F(ThreeDigitDraw, TheCountdownChangesColourAtFifteenAndTen) {
    enter(17);
    const std::map<int, const char*> looks{{16, "16 #ffcc00"},
                                           {15, "15 #eaba53"},
                                           {11, "11 #eaba53"},
                                           {10, "10 #fa2a05"},
                                           {9, "09 #fa2a05"}};
    for (int remaining = 16; remaining >= 9; --remaining) {
        pass_seconds(1);
        // The colour is checked on both sides of each change, while the message is checked at each
        // second and turns at 11.
        if (looks.contains(remaining)) {
            EXPECT_EQ(text("tripple_time_txt") + ' ' + color("tripple_time_txt"),
                      looks.at(remaining));
        }
        EXPECT_EQ(info_line(), remaining > 11 ? "Place your bets." : "No more bets.");
    }
}

TEST_F(ThreeDigitDraw, TheStripShowsTheSlotsThatHaveAnEntry) {
    const auto strip = [](const QJsonArray& singles, const QJsonArray& results) {
        return QJsonObject{{"tripple_history_singles", singles},
                           {"tripple_history_tripples", results},
                           {"tripple_history_bonus", QJsonArray{2, 1, 12}},
                           {"tripple_history_draw_time", QJsonArray{"10:01", "10:02", "10:03"}}};
    };
    // The missing single digit of the second entry blanks that slot as a whole, although its
    // result, time and multiplier are present.
    enter(50, strip({7, QJsonValue(), 5}, {57, 111, 405}));
    EXPECT_EQ(strip_slot(0), "0 5 7 10:01 x2");
    EXPECT_EQ(strip_slot(1).trimmed(), "");
    EXPECT_EQ(strip_slot(2), "4 0 5 10:03 x12");

    play_draw(win_reply(305));
    // The result 1000 leaves its slot with nothing but the time. Slot 2 has no entry this time, so
    // it keeps its digits and its time but loses the multiplier.
    answer("start", with(start_reply(80), strip({5, 0}, {305, 1000})));
    EXPECT_EQ(strip_slot(0), "3 0 5 10:01 x2");
    EXPECT_EQ(strip_slot(1).trimmed(), "10:02");
    EXPECT_EQ(strip_slot(2), "4 0 5 10:03");
}

TEST_F(ThreeDigitDraw, TheWheelsCruiseAndThenStopOneAfterTheOther) {
    enter();
    start_spin(win_reply(305));
    EXPECT_EQ(heard().last(), "all_wheel_sound");
    EXPECT_EQ(info_line(), "For Amusement Only");
    pass_frames(1);
    EXPECT_THAT(wheels(), ElementsAre(30, 0, 40));
    pass_frames(96);
    EXPECT_THAT(wheels(), ElementsAre(385, 23, 239));

    // Frames 147 and 197 of the spin, and then frame 237.
    EXPECT_THAT(stop_sounds_in(139), ElementsAre(50, 100));
    EXPECT_THAT(wheels(), ElementsAre(1368, -972, DoubleNear(1296 + 55, 1.01)));
    // The last wheel lands at frame 237, with the closing sound and the inner wheel hidden.
    pass_frames(1);
    EXPECT_THAT(heard(), ElementsAre("stop", "cling_sound"));
    EXPECT_THAT(wheels(), ElementsAre(1368, -972, 1296));
    EXPECT_FALSE(visible("inner_rotating_wheel"));
}

TEST_F(ThreeDigitDraw, AWinIsShownOnTheWheelTheBarsAndTheBoards) {
    enter();
    // The three shares add up to the win, 27 + 90 + 900 = 1017, and the credit is the initial 1000
    // plus that amount.
    play_draw(with(win_reply(57, 1017, 3), {{"credit", 2017},
                                            {"tripple_singleWon", 27},
                                            {"tripple_doubleWon", 90},
                                            {"tripple_trippleWon", 900}}));

    EXPECT_EQ(texts({"winGlow.tripleNo", "winGlow.doubleNo", "winGlow.singleNo",
                     "tripleCenter.winTxt", "tripple_total_win_txt", "tripplewin_popup.win_txt"}),
              "0 5 7 057 1017 1017");
    EXPECT_EQ(state("tripleCenter"), 3);
    for (const char* clip : {"winGlow", "tripleCenter", "tripplewin_popup", "tripple_wincoin4"}) {
        EXPECT_TRUE(visible(clip)) << clip;
    }
    EXPECT_EQ(bar_texts("win_txt"), "27.00 90.00 90.00 900.00 900.00 900.00");
    EXPECT_EQ(money(), "2017.00 0");

    answer("start", start_reply(12));
    // The first stake of the new draw removes the popup and the total, but not yet the amounts on
    // the bars or the glow.
    stake("3", {1});
    EXPECT_FALSE(visible("tripplewin_popup"));
    EXPECT_EQ(text("tripple_total_win_txt"), "");
    // From 12 to 10 seconds, past the closing at 11, which resets the bars. The glow lasts one
    // second longer.
    pass_seconds(2);
    EXPECT_EQ(bar_texts("win_txt"), "0.00 0.00 0.00 0.00 0.00 0.00");
    EXPECT_TRUE(visible("winGlow"));
    pass_seconds(1);
    EXPECT_FALSE(visible("winGlow"));
}

TEST_F(ThreeDigitDraw, WinMarksLastUntilThePressOnAnEmptyBoard) {
    enter();
    // A result without a win still turns to its page, 3, and marks its spots, but shows no popup
    // and no coins.
    play_draw(win_reply(305));
    EXPECT_FALSE(visible("tripplewin_popup"));
    EXPECT_FALSE(visible("tripple_wincoin1"));
    EXPECT_EQ(tabs(), "1112111111");

    // This press comes before the new draw starts and leaves the marks in place; the same press
    // after the start removes them.
    tap("singleBar");
    answer("start", start_reply(80));
    EXPECT_THAT(win_marks(), ElementsAre("5", "05", "305"));
    EXPECT_EQ(tabs(), "2111111111");
    tap("singleBar");
    EXPECT_THAT(win_marks(), ElementsAre());
}

} // namespace
} // namespace zelvane::test
