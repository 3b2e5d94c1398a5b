/*
 * Checks that a game's parts that are out of sight get built with no press to call for them, and
 * that this copes with being interrupted. The first test enters the three-digit game and only
 * waits for certain items to turn up. The second logs in once and then goes in and out of the game
 * at growing delays, on half of the visits bringing in the digit board midway.
 */
#include <QTest>

#include "tests/window/window_test.h"

namespace zelvane::test {
namespace {

class BackgroundBuilding : public WindowTest {
protected:
    bool is_built(const QString& path) const {
        return std::ranges::any_of(items_in(item("")), [&](const QQuickItem* inner) {
            return path_of(*inner).endsWith(path);
        });
    }

    const GameScreen& game = three_digit_screen;
    const QString last_triple = "tripple_window2.tripple_window_0.point_99.no_txt";
};

TEST_F(BackgroundBuilding, WhatIsOutOfSightComesToExistWithoutAPress) {
    enter(game);
    for (const QString& path : QStringList{"single_window2.single_9", "double_window2.point_99",
                                           last_triple, game.info_page + ".close_btn"}) {
        wait_until(path, [&] { return is_built(path); });
    }
}

// Qt warns of a building that is cut short clumsily, and that fails the test.
TEST_F(BackgroundBuilding, MayBeOvertakenByAPressOrAnExitAtAnyMoment) {
    log_in();
    // Eight delays, 0 to 105 ms, each without and with the board, make sixteen visits; the delay
    // falls both before entry and after it.
    for (int milliseconds = 0; milliseconds < 120; milliseconds += 15) {
        for (const bool brought_in : {false, true}) {
            QTest::qWait(milliseconds);
            tap(game.lobby_button);
            QTest::qWait(milliseconds);
            if (brought_in) {
                tap_through({"tripleBar"});
                EXPECT_EQ(text(last_triple), "099") << milliseconds;
            }
            tap(game.close_button);
        }
    }
}

} // namespace
} // namespace zelvane::test
