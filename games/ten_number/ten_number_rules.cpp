/*
 * Describes the ten-number wheel to the shared ticket code through two constant tables, `protocol`
 * for reading replies and `rules` for the controls, coins, purchase and info page. The small
 * functions above them are handed over as callbacks in those tables. One check of a result serves
 * both the protocol and the cells of the info page, so the two agree on what counts as a drawn
 * number.
 */
#include "games/ten_number/ten_number_rules.h"

#include "platform/sounds.h"

namespace zelvane::ten_number {
namespace {

using enum InfoStep;

// The optional keeps a drawn 0 apart from no result at all, so callers must test whether it holds
// a value and not whether the number is nonzero.
std::optional<int> result(const Value& value) {
    return value.whole_up_to(9);
}

Rows details_rows(const Value& reply) {
    return staked_numbers(reply["bet_details"], 10, "Singles : ");
}

// With result "7" and bonus "2" the cell reads "7 - 2 X". Without a valid result the whole cell
// stays empty, bonus included.
QString result_cell(const Value& row) {
    return result(row["result"]) ? row["result"].text() + " - " + row["bonus"].text() + " X"
                                 : QString();
}

} // namespace

const Protocol protocol{
    .screen = ScreenNumber::ten_number,
    .game_id = "38",
    .result = result,
    .multiplier_key = "bonus",
    .amount_key = "won",
    .win_texts = {},
};

// Both `result_cell` and `history_cell` use the same function, so a change to it shows in both
// grids.
const TicketRules rules{
    .table{
        .balance_text = "fortuneBalance_txt",
        .total_text = "fortune_total_bet_txt",
        .win_text = "fortune_total_win_txt",
        .info_line = "fortune_info_txt",
        .countdown_text = "fortune_time_txt",
        .close_controls = {"close_spinvale"},
        .coins{
            .family = "fortune_coin_",
            .values = {5, 10, 50, 100, 500},
            .selected_at_entry = 5,
            .chosen_by = Pointer::click,
            .sounds = {sounds::coin_clickSnd},
        },
    },
    .labels{.next_draw = "nextDraw_time", .player = "player_txt", .draw_counter = "unique_id_txt"},
    .cycle{.resync_lead = 1},
    .purchase{
        .buy_button = "buy_btn",
        .click = PurchaseRules::Click::when_sent,
        .accepted = "Your Bet has been Accepted and id is : %1",
    },
    .details{.window = "fortune_betdetails_window", .rows = details_rows},
    .info{
        .window = "fortune_info_page",
        .button = "fortune_info_btn",
        .rules_state = 2,
        .closing_text = "Place Your Bets.",
        .date_separator = '-',
        .report_time_length = -1,
        .result_cell = result_cell,
        .history_cell = result_cell,
        .history_headers = {"Ticket ID", "Game ID", "Play", "Win", "Result", "Draw Time",
                            "Ticket Time"},
        // The Result tab's calendar and the report's from-calendar come and go as one.
        .controls{
            .open = {play_click, close_result_calendar, close_from_calendar},
            .close = {play_select},
            .result_tab = {play_select},
            .result_calendar = {empty_results, clear_message, close_from_calendar},
            .report_calendar = {close_calendars, empty_report, clear_message},
            .reload = {play_select, clear_message},
            .result_view = {play_select, close_result_calendar, close_from_calendar,
                            hold_result_view},
            .report_view = {close_calendars, empty_report, play_select},
        },
    },
};

} // namespace zelvane::ten_number
