/*
 * Runs one set of tests over four wheel games, with a WheelDraw for each that holds the expected
 * texts, colours and sounds. The tests let a draw count down, spin and restart, and compare what
 * the screen shows and what heard() hands over. Since heard() empties its record, the tests call
 * it just before the moment they want to check.
 */
#include "tests/support/wheel_games.h"

// The texts, colours and sounds with which each wheel game marks the course of a draw.
namespace zelvane::test {
namespace {

struct Second {
    int remaining;
    const char* timer;
    const char* color;
    /// Null while it still invites bets.
    const char* info_line;
    QStringList sounds;
};

struct WheelDraw {
    // A reference, so the copies that testing::Values makes still point to the same WheelCase.
    const WheelCase& wheel;
    const char* betting_opens;
    // A QString rather than a plain literal, because the tests join it to the number with +.
    QString counter_prefix;
    /// Of a draw of 900 seconds, in falling order.
    std::vector<Second> seconds;
    QStringList auto_buy_sounds;
    /// The last frame of a spin that has won.
    QStringList win_sounds;
};

// Must stand above the tables that copy it: objects at this level are built from top to bottom,
// and so are green_seconds and the draws that use it.
const QStringList tick{"tic_sound"};

// Shared by two games. The closing sound comes at 10 while the line still invites; colour and text
// change a second later.
const std::vector<Second> green_seconds{
    {600, "600", "#00ff00", nullptr, {}},
    {11, "11", "#00ff00", nullptr, {}},
    {10, "10", "#00ff00", nullptr, {"no_more_sound"}},
    {9, "09", "#ff0000", "No more bets.", tick},
    {0, "00", "#ff0000", "No more bets.", tick},
};

const WheelDraw sixteen_card_draw{
    .wheel = sixteen_card_wheel(),
    .betting_opens = "Place your bets.",
    .counter_prefix = "",
    .seconds{{600, "010:00", "#ffffff", nullptr, {}},
             {65, "01:05", "#ffffff", nullptr, {}},
             {10, "00:10", "#ffffff", nullptr, {"no_more_sound"}},
             {9, "00:09", "#ff0000", "No more bets.", tick},
             {0, "00:00", "#ff0000", "No more bets.", tick}},
    .auto_buy_sounds = {"no_more_sound"},
    .win_sounds = {"stop", "cling_sound"},
};

const WheelDraw fifty_two_card_draw{
    .wheel = fifty_two_card_wheel(),
    .betting_opens = "place your bets.",
    .counter_prefix = "Game ID: ",
    .seconds = green_seconds,
    .auto_buy_sounds = {"no_more_sound", "clicksnd"},
    .win_sounds = {"stop", "cling_sound"},
};

const WheelDraw twelve_card_draw{
    .wheel = twelve_card_wheel(),
    .betting_opens = "Place your bets.",
    .counter_prefix = "",
    .seconds = green_seconds,
    .auto_buy_sounds = {"no_more_sound", "clicksnd"},
    .win_sounds = {"stop", "cling_sound", "stop", "youwin"},
};

// This game closes its line at 10 together with the sound, and turns red only at 5, so 6 and 5 are
// both listed to pin the change.
const WheelDraw ten_number_draw{
    .wheel = ten_number_wheel(),
    .betting_opens = "Place your bets.",
    .counter_prefix = "Game ID: ",
    .seconds{{600, "010 : 00", "#ffff99", nullptr, {}},
             {89, "01 : 29", "#ffff99", nullptr, {}},
             {11, "00 : 11", "#ffff99", nullptr, {}},
             {10, "00 : 10", "#ffff99", "No More Bets.", {"tic_sound", "no_more_sound"}},
             {6, "00 : 06", "#ffff99", "No More Bets.", tick},
             {5, "00 : 05", "#cc0033", "No More Bets.", tick}},
    .auto_buy_sounds = {"tic_sound", "no_more_sound", "clicksnd"},
    .win_sounds = {"stop", "cling_sound", "youwin"},
};

class WheelDrawTest : public testing::WithParamInterface<WheelDraw>, public WheelGameTest {
protected:
    // The base needs the wheel before the draw member exists, so the parameter is asked for
    // directly.
    WheelDrawTest() : WheelGameTest(GetParam().wheel) {}

    /// Plays a draw, and tells the sounds of the spin's last frame.
    QStringList sounds_at_the_stop(double amount) {
        start_spin(win_reply(game.result, amount));
        pass_frames(game.spin_frames - 1);
        // Throws away what was heard up to the frame before the last.
        heard();
        pass_frames(1);
        return heard();
    }

    const WheelDraw& draw = GetParam();
};

TEST_P(WheelDrawTest, MarksEachSecondInItsOwnWay) {
    // One more than the first listed second, since each step ends with a single tick.
    int remaining = 601;
    // The reply counts the time gone by, so 601 left of 900 is sent as 299.
    visit(1000, 50, {{"game_time", 900}, {"time", 900 - remaining}});
    for (const Second& second : draw.seconds) {
        SCOPED_TRACE(second.remaining);
        // Skips to the second before the one wanted: from 600 to 11 it passes 588 here and one
        // below. The listed seconds must fall strictly, or this number drops below zero.
        pass_seconds(remaining - second.remaining - 1);
        heard();
        pass_seconds(1);
        remaining = second.remaining;

        EXPECT_EQ(text(game.countdown_text), second.timer);
        EXPECT_EQ(color(game.countdown_text), second.color);
        EXPECT_EQ(text(game.info_line), second.info_line ? second.info_line : draw.betting_opens);
        EXPECT_EQ(heard(), second.sounds);
    }
}

TEST_P(WheelDrawTest, SoundsTheAutoBuy) {
    visit(1000, 11);
    stake(names.spots[0], 5);
    // Drops the sounds of entering and staking, leaving those of the tick to 10, on which the bet
    // goes out by itself.
    heard();

    pass_seconds(1);

    EXPECT_EQ(pending("bet"), 1);
    EXPECT_EQ(heard(), draw.auto_buy_sounds);
}

TEST_P(WheelDrawTest, LabelsFollowTheDrawThroughTheSpinIntoTheNext) {
    visit();
    EXPECT_EQ(text(names.draw_counter), draw.counter_prefix + "41");
    EXPECT_EQ(text(names.next_draw), "06:45 PM");

    start_spin(with(win_reply(game.result, 140), {{"game_play", 57}}));
    EXPECT_EQ(heard().last(), "all_wheel_sound");
    // The time of the next draw is blank during the spin, until the restart brings a new one.
    EXPECT_EQ(text(names.next_draw), "");

    pass_frames(game.spin_frames);
    next_draw(50, {{"game_play", 99}, {"next_draw", "2026-03-06 00:30:00"}});
    // The counter follows the win reply, 57 plus one, and ignores the 99 of the restart.
    EXPECT_EQ(text(names.draw_counter), draw.counter_prefix + "58");
    // Half past midnight keeps its hour 00 although AM is added.
    EXPECT_EQ(text(names.next_draw), "00:30 AM");
    EXPECT_EQ(text(game.info_line), draw.betting_opens);
    EXPECT_EQ(text(names.win), "140");

    stake(names.spots[0], 5);
    // The first stake clears the old amount, not the restart.
    EXPECT_EQ(text(names.win), "");
}

TEST_P(WheelDrawTest, AnnouncesAWinUntilTheClosingSecondAndALossNotAtAll) {
    visit();
    // A loss sounds the same in every game; the extra sounds in win_sounds belong to a win.
    EXPECT_THAT(sounds_at_the_stop(0), testing::ElementsAre("stop", "cling_sound"));
    EXPECT_EQ(text(names.win), "0");
    EXPECT_FALSE(visible(names.win_popup));

    next_draw();
    EXPECT_EQ(sounds_at_the_stop(140.5), draw.win_sounds);
    next_draw(11);
    EXPECT_TRUE(visible(names.win_popup));
    EXPECT_EQ(text(names.win_popup + ".win_txt"), "140.5");

    // Goes from 11 to 10, the closing second, which takes the popup away.
    pass_seconds(1);
    EXPECT_FALSE(visible(names.win_popup));
}

// A draw that is joined too late for bets has no closing second to take the popup away.
TEST_P(WheelDrawTest, APopupThatOutlastsALostDrawKeepsItsAmount) {
    visit();
    play_draw(win_reply(game.result, 140));
    // With 8 seconds left the closing second at 10 has passed, so the popup remains into the lost
    // draw.
    next_draw(8);

    play_draw(win_reply(game.result, 0));

    EXPECT_EQ(text(names.win_popup + ".win_txt"), "140");
}

// A WheelDraw is tested only if it is listed here.
INSTANTIATE_TEST_SUITE_P(Games, WheelDrawTest,
                         testing::Values(sixteen_card_draw, fifty_two_card_draw, twelve_card_draw,
                                         ten_number_draw),
                         wheel_name);

} // namespace
} // namespace zelvane::test
