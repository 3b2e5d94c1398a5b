/*
 * Describes the three-digit game to the shared ticket code: how a ticket is written, how replies
 * become rows and cells, and which controls and texts the screen uses. Stakes go out as one list
 * for singles, one for doubles and one for each page of triples, and the bet details are read back
 * in the same division. The history arrives by columns, so `tickets` turns it into rows before
 * `history_cell` formats them. The constants at the end tie these functions together.
 */
#include "games/three_digit/three_digit_rules.h"

#include <QJsonObject>

#include "platform/sounds.h"

namespace zelvane::three_digit {
namespace {

using enum InfoStep;

std::optional<int> result(const Value& value) {
    return value.whole_up_to(999);
}

Form ticket(const Stakes& stakes, const TicketGame& game) {
    // Narrows the stakes to one group of spots and writes their amounts; the order of the group
    // therefore sets the order of the amounts sent.
    const auto list = [&](const Group& spots) { return amount_list(stakes_on(stakes, spots)); };
    Form form{{"game_play", plain_number(game.gamePlay)},
              {"bet_single", list(DigitBoards::spots_of(singles))},
              {"bet_double", list(DigitBoards::spots_of(doubles))}};
    // The page number completes the field name, so the fields run from "bet_tripple0" upwards, one
    // for each page.
    for (int page = 0; page < DigitBoards::page_count; ++page) {
        form.append({numbered("bet_tripple", page), list(DigitBoards::spots_of_page(page))});
    }
    return form;
}

Rows details_rows(const Value& reply) {
    Rows rows = staked_numbers(reply["single_bets"], 10, "Singles : ") +
                staked_numbers(reply["double_bets"], 100, "Doubles : ");
    for (int page = 0; page < DigitBoards::page_count; ++page) {
        rows += staked_rows(reply[numbered("tripple_bets", page)], [page](int ending) {
            // On page 3 an ending of 7 gives "Triples : 307", on page 0 it gives "Triples : 007".
            // Endings from 100 on would run into the next page and get an empty label.
            return ending < 100 ? "Triples : " + padded(100 * page + ending, 3) : QString();
        });
    }
    return rows;
}

/// A grid's result may have a hyphen and the multiplier behind it.
bool names_a_result(const QString& text) {
    // For "472-2" only "472" is checked. Text without a hyphen is checked whole.
    return result(Value(text.section('-', 0, 0))).has_value();
}

QString result_cell(const Value& row) {
    const QString text = row["result"].text();
    // "42" becomes "042 X ". Padding never shortens the text.
    return names_a_result(text) ? text.rightJustified(3, '0') + " X " : QString();
}

// The padding goes by the length of the whole text, so that "7-2" becomes "007-2X".
QString history_cell(const Value& row) {
    const QString text = row["result"].text();
    // Only text with a hyphen has to name a valid result; other text that is not empty goes on to
    // the padding.
    if (text.isEmpty() || (text.contains('-') && !names_a_result(text))) {
        return {};
    }
    // Five characters are three digits, the hyphen and one digit of multiplier: "42-3" lacks one
    // and becomes "042-3X". The clamp keeps the count from going negative for longer text and
    // stops it at two zeros.
    return QString(std::clamp<qsizetype>(5 - text.size(), 0, 2), '0') + text + 'X';
}

// This game's history comes as one list for each column.
std::vector<Value> tickets(const Value& reply) {
    // The "game_id" column alone sets the number of rows, so surplus entries in a longer column
    // are dropped.
    std::vector<QJsonObject> rows(reply["game_id"].list().size());
    for (const QString& key : QStringList{"game_id", "game_play", "play", "win", "claim", "result",
                                          "draw_time", "ticket_time"}) {
        const Value column = reply[key];
        for (int i = 0; i < std::ssize(rows); ++i) {
            rows[i].insert(key, column.at(i).json());
        }
    }
    return {rows.begin(), rows.end()};
}

} // namespace

// `counter_key` is null here, and `rules` names no draw counter text either.
const Protocol protocol{
    .screen = ScreenNumber::three_digit,
    .game_id = "17",
    .result = result,
    .elapsed_key = "tripple_time",
    .last_result_key = "tripple_win_position",
    .counter_key = nullptr,
    .multiplier_key = "fortune_joker",
    .win_texts = {},
};

// The coin values must keep the 2 that the board code selects when remove mode ends.
// `next_draw_text` hands the time back unchanged. The two cell functions differ because the
// results grid shows no multiplier while the history's text may carry one.
const TicketRules rules{
    .table{
        .balance_text = "tripple_balance_txt",
        .total_text = "tripple_total_bet_txt",
        .win_text = "tripple_total_win_txt",
        .info_line = "tripple_info_txt",
        .countdown_text = "tripple_time_txt",
        .close_controls = {"close_triple"},
        .coins{
            .family = "tripple_fun_coin_",
            .values = {1, 2, 5, 10, 50, 100, 500, 1000},
            .selected_at_entry = 1,
            .chosen_by = Pointer::click,
            .sounds = {sounds::coin_clickSnd},
        },
    },
    .labels{
        .next_draw = "nextDraw_time1",
        .next_draw_text = [](const QString& time) { return time; },
    },
    .cycle{.closing_second = 11},
    .purchase{
        .buy_button = "triple_buy_btn",
        .click = PurchaseRules::Click::when_sent,
        .accepted = "Your Bet Accepted",
        .ticket = ticket,
    },
    .details{.window = "triple_betdetails_window", .rows = details_rows},
    .info{
        .window = "triple_info_page",
        .button = "triple_info_btn",
        .rules_state = 1,
        .closing_text = "Place Your Bets.",
        .no_report_date = "Select from date to find report",
        .date_separator = '-',
        .result_cell = result_cell,
        .history_cell = history_cell,
        .tickets = tickets,
        .controls{
            .open = {play_click, release_claims},
            .close = {play_select},
            .report_tab = {play_select, empty_report},
        },
    },
};

const ServiceRules services{
    .row_action = {clear_message},
    .claim_balance_key = "balance",
    .claim_play_key = "game_play",
};

} // namespace zelvane::three_digit
