/*
 * Describes the two-digit draw to the shared ticket code: which controls and reply keys it uses,
 * and how stakes and results become form fields and table text. The small functions are plugged
 * into the tables below as callbacks, so the shared code can call them without knowing this game.
 * result() is the common gate: the table cells, and the visit's strip through protocol, show a
 * draw only when it yields a number.
 */
#include "games/two_digit/two_digit_rules.h"

#include "display/number_text.h"

namespace zelvane::two_digit {
namespace {

using enum InfoStep;

std::optional<int> result(const Value& value) {
    return value.whole_up_to(99);
}

// Cuts the stakes by spot number, so they must come in board order: 0 to 9 andar, 10 to 19 bahar,
// and everything from 20 on as doubles.
Form ticket(const Stakes& stakes, const TicketGame& game) {
    const std::span all(stakes);
    return {{"game_play", plain_number(game.gamePlay)},
            {"bet_andar", amount_list(all.subspan(andar, 10))},
            {"bet_bahar", amount_list(all.subspan(bahar, 10))},
            {"bet_double", amount_list(all.subspan(doubles))}};
}

Rows details_rows(const Value& reply) {
    // The three lists are joined in one expression, so a single unreadable one leaves the window
    // with no rows.
    try {
        return staked_numbers(reply["single_bets_andar"], 10, "Andar : ") +
               staked_numbers(reply["single_bets_bahar"], 10, "Bahar : ") +
               staked_numbers(reply["double_bets"], 100, "Doubles : ");
    } catch (const Unreadable&) {
        // Here the window opens all the same.
        return {};
    }
}

// Result 7 with a bonus of 2 reads 07-2X; a row without a valid result gives an empty cell.
QString result_cell(const Value& row) {
    const std::optional<int> drawn = result(row["result"]);
    return drawn ? padded(*drawn, 2) + '-' + row["double_bonus"].text() + 'X' : QString();
}

QString history_cell(const Value& row) {
    return result(row["result"]) ? row["result"].text() + " -  " + row["double_bonus"].text() + 'X'
                                 : QString();
}

} // namespace

const Protocol protocol{
    .screen = ScreenNumber::two_digit,
    .game_id = "30",
    .result = result,
    .multiplier_key = "double_bonus",
};

// The closing second is tied to the visit, which blinks from 15 to 12 and turns the countdown red
// from 10. The next draw's time keeps five characters, so 10:30:00 becomes 10:30.
const TicketRules rules{
    .table{
        .balance_text = "double_balance_txt",
        .total_text = "double_total_bet_txt",
        .win_text = "double_total_win_txt",
        .info_line = "double_info_txt",
        .countdown_text = "double_time_txt",
        .close_controls = {"double_closeGame", "double_closeGame1"},
        .coins{
            .family = "double_fun_coin_",
            .values = {1, 2, 5, 10, 20, 50, 100, 500, 1000},
            .selected_at_entry = 2,
            .chosen_by = Pointer::click,
        },
    },
    .labels{
        .next_draw = "double_nextDraw_time1",
        .next_draw_text = [](const QString& time) { return time.left(5); },
        .player = "player_txt",
        .draw_counter = "double_unique_id_txt",
    },
    .cycle{.closing_second = 11},
    .purchase{
        .buy_button = "double_buy_btn",
        .autoclaim_switch = "double_autoclaim_enable_btn",
        .click = PurchaseRules::Click::never,
        .auto_buy_from = 1,
        .accepted = "Your Bet has been Accepted with id : %1",
        .refused = "Your Bet not Accepted",
        .ticket = ticket,
    },
    .details{.window = "double_betdetails_window", .rows = details_rows, .extras = {}},
    .info{
        .window = "double_info_page",
        .button = "double_info_btn",
        .rules_state = 3,
        .result_cell = result_cell,
        .history_cell = history_cell,
        .controls{
            .open = {play_click, clear_info_line, release_claims, close_calendars},
            .history_tab = {play_click, clear_info_line, release_claims, close_calendars,
                            empty_results, prefill_result_date, ask_history},
            .result_tab = {empty_results, ask_results},
            .rules_tab = {},
            .reload = {close_calendars},
            .report_view = {close_calendars},
        },
    },
};

// The same key as the first field of ticket().
const ServiceRules services{.claim_play_key = "game_play"};

} // namespace zelvane::two_digit
