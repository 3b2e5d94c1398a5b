/*
 * Checks the cells that four wheel games write for a result and for a ticket's stakes, and when
 * the result view can be pressed again. An InfoGrids holds the reply keys and expected texts of
 * one game. The fixture opens the info window, and the tests answer its requests with small
 * replies and read the grids. Both grids can be fed the same reply, which brings out where their
 * wording differs.
 */
#include "tests/support/wheel_games.h"

// How each wheel game writes its results and a ticket's stakes.
namespace zelvane::test {
namespace {

/// A result with the multiplier 2, as the Result tab and the History tab show it.
struct Cell {
    QJsonValue result;
    const char* of_draw;
    const char* of_ticket;
};

struct InfoGrids {
    const WheelCase& wheel;
    const char* multiplier_key;
    std::vector<Cell> cells;
    // The key under which the "reprint" reply carries the list of stakes.
    const char* stakes_key;
    /// The stakes that are not 0 by their places in the reply's list, and the rows that they give.
    std::map<int, int> stakes;
    Rows details;
    bool details_empty_the_message;
    // Whether the view button goes dead from its press until the request has ended.
    bool view_waits_for_its_answer;
};

// The two tabs part ways on odd results: "523" is a king of clubs to the ticket and nameless to
// the draw, and an empty result blanks the ticket's cell but leaves the draw's multiplier.
const InfoGrids sixteen_card_grids{
    .wheel = sixteen_card_wheel(),
    .multiplier_key = "double_bonus",
    .cells{{"26", "KS - 2X", "KS - 2X"},
           {1, "AH - 2X", "AH - 2X"},
           {"523", " - 2X", "KC - 2X"},
           {"2", " - 2X", " - 2X"},
           {"", " - 2X", ""}},
    .stakes_key = "bet_values",
    .stakes{{2, 20}, {15, 5}},
    .details{{"QH", "20"}, {"KC", "5"}},
    .details_empty_the_message = true,
    .view_waits_for_its_answer = false,
};

// Cards are numbered from 0, thirteen to a suit, in the order hearts, spades, diamonds, clubs. So
// 37 is 26 + 11, the queen of diamonds, and 22 is 13 + 9, the ten of spades. 52 lies past the end
// and leaves the cell blank.
const InfoGrids fifty_two_card_grids{
    .wheel = fifty_two_card_wheel(),
    .multiplier_key = "double_bonus",
    .cells{{0, "AH - 2X", "AH - 2 X"},
           {"9", "10H - 2X", "10H - 2 X"},
           {"37", "QD - 2X", "QD - 2 X"},
           {"52", "", ""},
           {"", "", ""}},
    .stakes_key = "bet_values",
    .stakes{{0, 1}, {22, 5}, {51, 1000}},
    .details{{"AH", "1"}, {"10S", "5"}, {"KC", "1000"}},
    .details_empty_the_message = true,
    .view_waits_for_its_answer = false,
};

// Stakes can lie on a suit, a rank, a card or a joker. Place 21 has no name, yet its row still
// appears with the stake of 7.
const InfoGrids twelve_card_grids{
    .wheel = twelve_card_wheel(),
    .multiplier_key = "bonus",
    .cells{{11, "J H  2X", "J H  2 - X"},
           {"32-2", "Q D  2X", "Q D  2 - X"},
           {"51", "R J  2X", "R J  2 - X"},
           {"52", "B J  2X", "B J  2 - X"},
           {"14", "", ""},
           {"", "", ""}},
    .stakes_key = "bet_values",
    .stakes{{0, 1}, {5, 2}, {7, 3}, {18, 4}, {19, 5}, {20, 6}, {21, 7}},
    .details{{"hrt", "1"},
             {"queen", "2"},
             {"JH", "3"},
             {"KC", "4"},
             {"RJ", "5"},
             {"BJ", "6"},
             {"", "7"}},
    .details_empty_the_message = true,
    .view_waits_for_its_answer = false,
};

// The numbers end at 9, so a result of 10 is blank, and the stake of 500 at place 10 gives no row
// at all.
const InfoGrids ten_number_grids{
    .wheel = ten_number_wheel(),
    .multiplier_key = "bonus",
    .cells{{0, "0 - 2 X", "0 - 2 X"}, {"9", "9 - 2 X", "9 - 2 X"}, {"10", "", ""}, {"", "", ""}},
    .stakes_key = "bet_details",
    .stakes{{3, 5}, {9, 50}, {10, 500}},
    .details{{"Singles : 3", "5"}, {"Singles : 9", "50"}},
    .details_empty_the_message = false,
    .view_waits_for_its_answer = true,
};

class WheelInfoGridsTest : public testing::WithParamInterface<InfoGrids>, public WheelGameTest {
protected:
    // Every test starts with the window open. Opening sends gamesummary, which lets a test answer
    // that request without pressing anything.
    WheelInfoGridsTest() : WheelGameTest(GetParam().wheel) {
        visit();
        press(game.info_button);
    }

    /// Serves as the reply about a day's draws and about the agent's tickets alike.
    QJsonObject one_row(const QJsonValue& result) const {
        const QJsonObject row{
            {"game_id", "77"}, {"play", 10}, {"result", result}, {grids.multiplier_key, 2}};
        return {{"status", true}, {"data", QJsonArray{row}}};
    }

    QString result_cell(const QString& grid) const {
        // Finds the column by its heading, as its position may differ between grids. With no row
        // or no such heading the answer is "none", which keeps a missing cell apart from a blank
        // one.
        return rows(grid).value(0).value(placed<DataGrid>(grid).headers().indexOf("Result"),
                                         "none");
    }

    const InfoGrids& grids = GetParam();
    const QString tickets = info("info_gamehistory.history_grid");
    const QString view = info("info_result.view_result");
};

TEST_P(WheelInfoGridsTest, WritesResultsInItsOwnWay) {
    for (const Cell& cell : grids.cells) {
        // Each cell sends new requests, first on the result side and then through the history tab,
        // so a text left from the cell before cannot pass unless it is equal.
        press(view);
        answer("drawtime", one_row(cell.result));
        EXPECT_EQ(result_cell(info("info_result.result_grid")), cell.of_draw);

        press(info("history_btn"));
        answer("gamesummary", one_row(cell.result));
        EXPECT_EQ(result_cell(tickets), cell.of_ticket);
    }
}

TEST_P(WheelInfoGridsTest, NamesEachStakeOfATicket) {
    QJsonArray stakes;
    // Spreads the sparse map into a full list up to its highest place: {2, 20} and {15, 5} become
    // 16 entries, 14 of them 0. The map must not be empty, as rbegin() would then point at
    // nothing.
    for (int place = 0; place <= grids.stakes.rbegin()->first; ++place) {
        stakes.append(grids.stakes.contains(place) ? grids.stakes.at(place) : 0);
    }
    // The result is left empty because the details depend on the stakes alone.
    answer("gamesummary", one_row(""));
    // The details button acts on the selected ticket, so the selection comes before the press.
    placed<DataGrid>(tickets).select(0);
    type(info("info_txt"), "a message");

    // sounds_of presses the button, and the message typed above shows whether that press empties
    // it.
    EXPECT_THAT(sounds_of(info("info_gamehistory.details_btn")),
                testing::ElementsAre("selectSound"));
    EXPECT_EQ(text(info("info_txt")).isEmpty(), grids.details_empty_the_message);
    answer("reprint", {{"status", true}, {grids.stakes_key, stakes}});

    EXPECT_EQ(rows(QString(game.details_window) + ".result_grid"), grids.details);
}

TEST_P(WheelInfoGridsTest, TheResultViewAnswersAgainHoweverItsRequestEnds) {
    // A refusal, a reply that is not JSON and a failed request: after any of them the button must
    // work again, or the user would be stuck on the tab.
    const std::vector<Handler> endings{
        [this] {
            answer("drawtime", {{"status", false}});
        },
        [this] { answer_text("drawtime", "<html>"); },
        [this] { fail("drawtime"); },
    };
    for (const Handler& end_request : endings) {
        press(view);
        // While the request is open the button is dead in the ten-number game and stays live in
        // the others.
        EXPECT_EQ(placed(view).armed(), !grids.view_waits_for_its_answer);
        end_request();
        EXPECT_TRUE(placed(view).armed());
    }
}

INSTANTIATE_TEST_SUITE_P(Games, WheelInfoGridsTest,
                         testing::Values(sixteen_card_grids, fifty_two_card_grids,
                                         twelve_card_grids, ten_number_grids),
                         wheel_name);

} // namespace
} // namespace zelvane::test
