/*
 * Exercises the information window of the live game and the clock beside it. Stakes placed on the
 * board are read back from the stakes page, history replies are fed in as the server would send
 * them, and the tabs decide which parts can be seen. The history is requested on entering the game
 * and again by its tab, so the tests keep track of which request a reply belongs to.
 */
#include "tests/rules/live_test.h"

namespace zelvane::test {
namespace {

using testing::ElementsAre;

const QString window = "gameinfoMc.";
// Built from window, which must stay defined above it: globals in one file are initialised from
// top to bottom.
const QString slip = window + "playslip_mc.";

class LiveInfo : public LiveTest {
protected:
    /// A column of the stakes page, such as "double_no".
    QString column(const QString& name) const {
        // Reads all eight rows, then trims the blanks that unused rows leave at the end, so a
        // short page compares as just its entries.
        QStringList paths;
        for (int row = 0; row < 8; ++row) {
            paths.append(numbered(slip + name, row));
        }
        return texts(paths).trimmed();
    }
    QStringList shown_parts() const {
        // The names come out in the order of the list below, whatever order the window shows them
        // in, so the expectations must follow it.
        QStringList shown;
        for (const QString name :
             {"playslip_mc", "summary_grid", "content_scrollpane", "total_won_txt"}) {
            if (visible(window + name)) {
                shown.append(name);
            }
        }
        return shown;
    }
    void answer_history(const QJsonArray& results) {
        QJsonArray plays;
        // Numbers and numeric text are mixed on purpose, in the plays and in the totals, since the
        // window must show both alike: "10.00" appears as 10.
        for (const auto& result : results) {
            plays.append(
                QJsonObject{{"game_id", 12}, {"play", "10.00"}, {"win", "90"}, {"result", result}});
        }
        answer("gamesummary",
               {{"status", true}, {"total_won", 90}, {"total_bet", "40"}, {"data", plays}});
    }
};

TEST_F(LiveInfo, TheStakesPageTellsWhatEachStakeWouldWin) {
    enter();
    stake("3", {5});
    stake("742", {10});
    stake("005", {2});
    stake("05", {2});
    tap("triple90_info_btn");

    EXPECT_TRUE(visible("gameinfoMc"));
    // A single pays 9 times its stake, a double 90 and a triple 900: 5 gives 45, 2 gives 180, and
    // 2 and 10 give 1800 and 9000. Triples are listed by number, not in the order they were
    // staked.
    EXPECT_EQ(column("single_win"), "45");
    EXPECT_EQ(column("double_win"), "180");
    EXPECT_EQ(column("triple_no"), "005 742");
    EXPECT_EQ(column("triple_play"), "2 10");
    EXPECT_EQ(column("triple_win"), "1800 9000");
}

TEST_F(LiveInfo, PagingMovesACursorByEightEntries) {
    // The pages fit a cursor that starts at 8, after the first page. Right shows up to eight
    // entries from the cursor and moves it to their end, or does nothing at the end of the list.
    // Left moves it back eight, not below 0, and shows from there without advancing: from 20 to
    // 12, 4 and 0. That is why the last right shows 00 to 07 again.
    const std::vector<std::pair<const char*, const char*>> steps{
        {"double_right", "08 09 10 11 12 13 14 15"},
        {"double_right", "16 17 18 19"},
        {"double_right", "16 17 18 19"},
        {"double_left", "12 13 14 15 16 17 18 19"},
        {"double_left", "04 05 06 07 08 09 10 11"},
        {"double_left", "00 01 02 03 04 05 06 07"},
        {"double_right", "00 01 02 03 04 05 06 07"}};
    enter();
    tap("double_window.tripple_row_0");
    tap("double_window.tripple_row_1");
    tap("triple90_info_btn");
    for (const auto& [button, numbers] : steps) {
        tap(slip + button);
        EXPECT_EQ(column("double_no"), numbers);
    }

    // The next draw empties the board under the open window.
    push(start_timer());
    // The cursor stands at 8 while the list is now empty, so paging must cope with a position
    // beyond the end.
    tap(slip + "double_right");
    EXPECT_EQ(column("double_no"), "");
}

TEST_F(LiveInfo, TheHistoryIsPreloadedButItsTotalsWaitForItsTab) {
    enter();
    EXPECT_EQ(request("gamesummary").form, (Variables{{"game_id", "42"}}));
    // Results sent as text are padded to three digits, but the number 7 is shown as it is.
    answer_history({"7", "45", "507", 7});
    EXPECT_EQ(rows(window + "summary_grid"), (Rows{{"12", "10", "90", "007"},
                                                   {"12", "10", "90", "045"},
                                                   {"12", "10", "90", "507"},
                                                   {"12", "10", "90", "7"}}));
    tap("triple90_info_btn");
    EXPECT_THAT(shown_parts(), ElementsAre("playslip_mc"));

    tap(window + "gameHistory_bt");
    EXPECT_THAT(shown_parts(), ElementsAre("summary_grid"));
    // Answers the request made by the tab. The preload carried the same totals, yet they stay
    // hidden until this reply.
    answer_history({"1"});
    EXPECT_THAT(shown_parts(), ElementsAre("summary_grid", "total_won_txt"));
    EXPECT_EQ(texts({window + "total_won_txt", window + "total_play_txt"}),
              "Total win : 90 Total play : 40");

    tap(window + "rules_bt");
    EXPECT_THAT(shown_parts(), ElementsAre("content_scrollpane"));
    EXPECT_EQ(state(window + "rules_bt"), 2);
    tap(window + "closeBtn");
    EXPECT_FALSE(visible("gameinfoMc"));
}

TEST_F(LiveInfo, OnlyARefusalEmptiesTheHistory) {
    enter();
    answer_history({"7"});
    // Queues three requests, one for each of the three replies below.
    for (int request = 0; request < 3; ++request) {
        tap(window + "gameHistory_bt");
    }
    fail("gamesummary");
    answer_text("gamesummary", "<html>");
    EXPECT_EQ(rows(window + "summary_grid").size(), 1);

    answer("gamesummary", {{"status", false}});
    // A refusal clears the rows but leaves the totals text of the earlier reply in place, and
    // raises no popup.
    EXPECT_EQ(rows(window + "summary_grid"), Rows());
    EXPECT_EQ(text(window + "total_won_txt"), "Total win : 90");
    EXPECT_EQ(popup(), "");
}

TEST_F(LiveInfo, TheClockShowsTwelveHoursFromItsFirstSecondOn) {
    arrive();
    EXPECT_EQ(text("currentTime"), "");
    // Midnight keeps the hour 00 instead of becoming 12, noon stays 12, and 13 becomes 01.
    const std::vector<std::pair<QTime, const char*>> times{{{0, 5, 9}, "00:05:09 AM"},
                                                           {{12, 0, 0}, "12:00:00 PM"},
                                                           {{13, 5, 9}, "01:05:09 PM"},
                                                           {{23, 59, 59}, "11:59:59 PM"}};
    for (int second = 0; const auto& [time, shown] : times) {
        // The fake clock adds the seconds passed since the test began to its epoch, so the epoch
        // is set back by that many, counting the one about to pass. In the second round 12:00:00
        // becomes 11:59:58, and two elapsed seconds bring it to noon.
        device.clock.epoch = QDateTime(QDate(2024, 4, 3), time).addSecs(-++second);
        pass_seconds(1);
        EXPECT_EQ(text("currentTime"), shown);
        EXPECT_EQ(text("currentDate"), "03-04-2024");
    }
}

} // namespace
} // namespace zelvane::test
