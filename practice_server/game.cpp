/*
 * Describes each game as data, so that other code can run a draw or build a reply from a Game
 * without a case for each one. A stake list carries a function that turns a result into the
 * winning spot, and a strip list one that turns a draw into JSON. The small digit functions serve
 * both. The builders set only what differs from the defaults in the header, and games() gathers
 * them into one array.
 */
#include "practice_server/game.h"

#include <array>
#include <numeric>

#include <QJsonObject>

namespace practice {
namespace {

// Parentheses give a list of count elements, where braces would give one element holding count. A
// count of 3 gives 0, 1, 2.
QList<int> numbers_below(int count) {
    QList<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

int units(int result) {
    return result % 10;
}

// The division drops the last digit and the remainder drops the hundreds, so 347 gives 4 and 5
// gives 0.
int tens(int result) {
    return result / 10 % 10;
}

int last_two_digits(int result) {
    return result % 100;
}

// Turns a digit function into a strip entry. The digit function is a template argument, so each
// instance is a plain function that fits StripList::entry.
template <auto part>
QJsonValue part_of_result(const Draw& draw) {
    return part(draw.result);
}

QJsonValue short_time(const Draw& draw) {
    return time_text(draw.time, u"HH:mm");
}

/// A board whose spots are the given results, in that order.
StakeList spots_for(const QList<int>& results, int odds) {
    // A result's place in the list is its spot: with 1, 11, 12 a result of 12 pays spot 2. A
    // result that is not listed gives -1, which lies outside the list and pays nothing. The
    // function holds its own copy of the results, because it outlives the parameter.
    return {.key = "bet_values",
            .details_key = "bet_values",
            .size = static_cast<int>(results.size()),
            .odds = odds,
            .winning_spot = [results](int result) {
                return static_cast<int>(results.indexOf(result));
            }};
}

/// Singles, doubles and ten pages of triples. In the keys of the pages, %1 is the hundreds digit.
struct DigitKeys {
    QString singles, doubles, triples;
};

std::vector<StakeList> digit_board(const DigitKeys& bet, const DigitKeys& won) {
    std::vector<StakeList> board{
        {bet.singles, "single_bets", won.singles, 10, 9, units},
        {bet.doubles, "double_bets", won.doubles, 100, 90, last_two_digits}};
    for (int page = 0; page < 10; ++page) {
        // Only the page of the result's own hundreds digit pays. For 347, page 3 gives spot 47,
        // while page 2 gives 147 and page 4 gives -53, both outside the 100 spots. The pages share
        // one won key, so their wins add up.
        board.push_back({bet.triples.arg(page), QString("tripple_bets%1").arg(page), won.triples,
                         100, 900, [page](int result) { return result - 100 * page; }});
    }
    return board;
}

// A result of 47 pays spot 7 of the first list, spot 4 of the second and spot 47 of the third.
Game two_digit() {
    return {.id = 30,
            .results = numbers_below(100),
            .board = {{"bet_andar", "single_bets_andar", {}, 10, 9, units},
                      {"bet_bahar", "single_bets_bahar", {}, 10, 9, tens},
                      {"bet_double", "double_bets", {}, 100, 90, last_two_digits}},
            .notation = Game::Notation::commas,
            .strip_length = 6,
            .strip = {{"double_history_andar", "double_history_andar", part_of_result<units>},
                      {"double_history_bahar", "double_history_bahar", part_of_result<tens>},
                      {"double_history", "double_history", &Draw::result},
                      {"double_history_bonus", "double_history_bonus", &Draw::multiplier},
                      {"double_history_time", "double_history_time", short_time}},
            .has_claims = true,
            .has_cancel = true,
            .take_keys = {.draw_number = "game_play"}};
}

Game sixteen_card() {
    // Ace, jack, queen and king of each suit, by their places in a deck counted from 1.
    const QList<int> cards{1, 11, 12, 13, 14, 24, 25, 26, 27, 37, 38, 39, 40, 50, 51, 52};
    return {.id = 87,
            .results = cards,
            .board = {spots_for(cards, 14)},
            .strip = {{"history", "history", &Draw::result},
                      {"bonus_history", "double_bonus_history", &Draw::multiplier},
                      {"time_history", "time_history", short_time}},
            .has_claims = true,
            .has_cancel = true};
}

Game fifty_two_card() {
    return {.id = 68,
            .results = numbers_below(52),
            .board = {spots_for(numbers_below(52), 45)},
            .strip_length = 20,
            .strip = {{"history", "history", &Draw::result},
                      {"history_bonus", "history_bonus", &Draw::multiplier},
                      {"times", "times", short_time}},
            .has_claims = true,
            .has_cancel = true};
}

// History goes out as parallel lists, where the multiplier is joined to the result, so its own row
// key is empty.
Game three_digit() {
    return {.id = 17,
            .results = numbers_below(1000),
            .board = digit_board({"bet_single", "bet_double", "bet_tripple%1"},
                                 {"tripple_singleWon", "tripple_doubleWon", "tripple_trippleWon"}),
            .notation = Game::Notation::commas,
            .strip = {{"tripple_history_singles", {}, part_of_result<units>},
                      {"tripple_history_doubles", {}, part_of_result<last_two_digits>},
                      {"tripple_history_tripples", {}, &Draw::result},
                      {"tripple_history_bonus", {}, &Draw::multiplier},
                      {"tripple_history_draw_time", {}, short_time}},
            .has_claims = true,
            .day_format = "yyyy-MM-dd",
            .history = Game::History::parallel_lists,
            .start_keys = {.last_result = "tripple_win_position", .elapsed = "tripple_time"},
            .win_keys = {.multiplier = "fortune_joker", .draw_number = {}, .next_draw = {}},
            .take_keys = {.balance = "balance", .draw_number = "game_play"},
            .row_keys = {.multiplier = {}}};
}

Game twelve_card() {
    const QList<int> cards{11, 12, 13, 21, 22, 23, 31, 32, 33, 41, 42, 43};
    const QList<int> jokers{51, 52};
    // The suits and ranks have slots before the cards, but their stakes are sent on the cards.
    const QList<int> group_slots(7, -1);
    const auto entry = [](const Draw& draw) {
        return QJsonObject{{"win_no", draw.result},
                           {"draw_time", short_time(draw)},
                           {"bonus_history", draw.multiplier}};
    };
    // Card 11 pays spot 7, just after the seven group slots, and card 43 pays spot 18. The group
    // slots hold -1, which is not among the results, so they never win. The jokers are results
    // without a spot, so they pay no stake.
    return {.id = 62,
            .results = cards + jokers,
            .board = {spots_for(group_slots + cards, 12)},
            .strip = {{"history", "history", entry}},
            .win_keys = {.multiplier = "fortune_joker"},
            .row_keys = {.multiplier = "bonus"}};
}

Game ten_number() {
    return {.id = 38,
            .results = numbers_below(10),
            .board = {{"bet_values", "bet_details", {}, 10, 9, units}},
            .strip = {{"history", {}, &Draw::result}, {"fortune_history_time", {}, short_time}},
            .day_format = "yyyy-MM-dd",
            .win_keys = {.amount = "won", .multiplier = "bonus", .next_draw = {}},
            .row_keys = {.multiplier = "bonus", .claim = {}}};
}

Game live() {
    return {.id = live_game_id,
            .results = numbers_below(1000),
            .board = digit_board({"single_betvalues", "double_betvalues", "tripple_betvalues_%1"},
                                 {"singleWin", "doubleWin", "tripleWin"}),
            .history = Game::History::live_totals,
            .win_keys = {.amount = "winamount", .multiplier = "triple_center_position"}};
}

} // namespace

std::span<const Game> games() {
    // Built on the first call and kept until the program ends, so the returned span stays valid.
    static const std::array all{two_digit(),   sixteen_card(), fifty_two_card(),
                                three_digit(), twelve_card(),  ten_number(),
                                live()};
    return all;
}

} // namespace practice
