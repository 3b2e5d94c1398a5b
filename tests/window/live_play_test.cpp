/*
 * Plays the live game through a winning and a losing draw and compares the texts, win and balance
 * with the figures of the play. draw() fixes the result and runs the countdown out, and
 * await_next_draw() then crosses the rest of the pause, so they have to be called in turn. Both
 * wait for a message from the feed before they read what it changes.
 */
#include "tests/window/play_test.h"

namespace zelvane::test {
namespace {

using testing::IsSupersetOf;

class LivePlay : public PlayTest {
protected:
    /// The board is posted at 5 seconds, the result comes at 2, and the win is up 5 seconds into
    /// the pause between two countdowns.
    void draw(const Outcome& outcome) {
        // Counted before any time passes, so that a message which arrives during the countdown is
        // not missed.
        const qsizetype heard = sockets.messages;
        chance.rig(game.game_id, outcome.index);
        pass_until([this] { return text(game.countdown) == "01"; });
        EXPECT_EQ(text(game.info_line), "No More Play");
        await_feed_message(heard + 1);
        // One second ends the countdown at "01" and five more lead into the pause.
        pass_seconds(6);
        expect_wheels_on(outcome);
    }

    void await_next_draw() {
        const qsizetype heard = sockets.messages;
        pass_seconds(5);
        await_feed_message(heard + 1);
        EXPECT_EQ(text(game.info_line), "Place your chips");
    }
};

TEST_P(LivePlay, ThroughTwoDraws) {
    EXPECT_EQ(text(game.info_line), "Place your chips");
    stake();
    tap(game.info_button);
    EXPECT_THAT(drawn_texts(info("playslip_mc")),
                IsSupersetOf(QStringList{"5", "18", "05", "180", "305", "999", "1800"}));
    tap(info("closeBtn"));

    draw(row.winning);
    EXPECT_EQ(number(game.win), row.win);
    EXPECT_EQ(number(game.popup_amount), row.win);
    expect_balance(1000 - row.stake + row.win);

    await_next_draw();
    EXPECT_EQ(text(game.popup_amount), "");
    tap(game.info_button);
    tap(info("gameHistory_bt"));
    EXPECT_THAT(drawn_texts(info("summary_grid")),
                IsSupersetOf({QString("305"), QString::number(row.win)}));
    EXPECT_EQ(text(info("total_play_txt")), "Total play : 8");
    tap(info("rules_bt"));
    EXPECT_THAT(drawn_texts(info("content_scrollpane")), testing::Not(testing::IsEmpty()));
    tap(info("closeBtn"));

    stake();
    draw(row.losing);
    EXPECT_EQ(number(game.win), 0);
    EXPECT_EQ(text(game.popup_amount), "");
    EXPECT_EQ(server.tickets(game.game_id).size(), 2);
    // Both stakes are gone and only the first draw has paid.
    expect_to_leave_with(1000 - 2 * row.stake + row.win);
}

INSTANTIATE_TEST_SUITE_P(, LivePlay, testing::Values(live_play), game_name);

} // namespace
} // namespace zelvane::test
