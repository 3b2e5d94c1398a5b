/*
 * Supplies the constant tables from which the shared ticket and card code plays the sixteen-card
 * game: the protocol, the names and actions of the screen's controls, and the cards with their
 * groups. Card numbers from the server become codes by position: a number is looked up in
 * deck_numbers, and its index there is the index in card_rules.cards. The two lists therefore have
 * to change together.
 */
#include "games/sixteen_card/sixteen_card_rules.h"

#include "platform/sounds.h"

namespace zelvane::sixteen_card {
namespace {

using enum InfoStep;

// Not every number of a full deck belongs to this game: 2 is not in deck_numbers and so gives no
// result.
std::optional<int> result(const Value& value) {
    return one_of(deck_numbers, value);
}

// The number 24 stands at index 5 of deck_numbers, and cards[5] is "JS", so with a bonus of 2 the
// cell reads "JS - 2X". A number without a card leaves the code out but keeps the bonus.
QString card_cell(const Value& deck_number, const Value& row) {
    const std::optional<int> drawn = result(deck_number);
    const QString code = drawn ? card_rules.cards[index_of(deck_numbers, *drawn)].code : QString();
    return code + " - " + row["double_bonus"].text() + 'X';
}

// A history row holds its card in the leading pair of the result, while the result page passes the
// whole value to card_cell. The empty case is caught first, or the cell would show a dash and an X
// without a card.
QString history_cell(const Value& row) {
    return row["result"].text().isEmpty() ? QString() : card_cell(leading_pair(row["result"]), row);
}

} // namespace

const Protocol protocol{
    .screen = ScreenNumber::sixteen_card,
    .game_id = "87",
    .result = result,
    .multiplier_key = "double_bonus",
};

// The functions in this table read card_rules, which is defined further down. That works because
// they read it when called; a field that used it directly would be built before card_rules is.
const TicketRules rules{
    .table{
        .balance_text = "ace_balance_txt",
        .total_text = "ace_total_bet_txt",
        .win_text = "ace_total_win_txt",
        .info_line = "ace_info_txt",
        .countdown_text = "aceTimer_txt",
        .close_controls = {"close_ace", "close_ace1"},
        .coins = card_coins("aceCoin_", {1, 2, 5, 10, 50, 100, 500}),
    },
    .labels{
        .next_draw = "aceDrawTime",
        .player = "ace_player_txt",
        .draw_counter = "ace_unique_id_txt",
        .draw_counter_prefix = "",
    },
    .purchase{
        .buy_button = "ace_Buy_btn",
        .autoclaim_switch = "card16_autoclaim_enable_btn",
        .click = PurchaseRules::Click::on_buy_button,
    },
    .details{
        .window = "vorra_betdetails_window",
        .rows = [](const Value& reply) { return card_rows(reply, card_rules); },
        .before = {play_select, clear_message},
    },
    .info{
        .window = "ace_info_page",
        .button = "ace_info_btn",
        .rules_state = 6,
        .result_cell = [](const Value& row) { return card_cell(row["result"], row); },
        .history_cell = history_cell,
        .controls{
            .history_tab = {play_click, clear_info_line, release_claims, close_calendars,
                            empty_results, prefill_result_date, ask_history},
            .result_tab = {play_select, empty_results},
            .reload = {close_calendars},
        },
    },
};

// The cards run through hearts, spades, diamonds and clubs, each as ace, jack, queen, king, in
// step with deck_numbers. The groups name cards by code, and each card belongs to one row and one
// column.
const CardRules card_rules{
    .cards{
        {"hearts_Aace", "AH"},
        {"hearts_Ajack", "JH"},
        {"hearts_Aqueen", "QH"},
        {"hearts_Aking", "KH"},
        {"spades_Aace", "AS"},
        {"spades_Ajack", "JS"},
        {"spades_Aqueen", "QS"},
        {"spades_Aking", "KS"},
        {"diamonds_Aace", "AD"},
        {"diamonds_Ajack", "JD"},
        {"diamonds_Aqueen", "QD"},
        {"diamonds_Aking", "KD"},
        {"clubs_Aace", "AC"},
        {"clubs_Ajack", "JC"},
        {"clubs_Aqueen", "QC"},
        {"clubs_Aking", "KC"},
    },
    .groups{
        {"row_ace", {"AS", "AH", "AD", "AC"}},
        {"row_kings", {"KS", "KH", "KD", "KC"}},
        {"row_queens", {"QS", "QH", "QD", "QC"}},
        {"row_jacks", {"JS", "JH", "JD", "JC"}},
        {"clm_hearts", {"AH", "KH", "QH", "JH"}},
        {"clm_spades", {"AS", "KS", "QS", "JS"}},
        {"clm_diamonds", {"AD", "KD", "QD", "JD"}},
        {"clm_clubs", {"AC", "KC", "QC", "JC"}},
    },
    .spot_maximum = 10000,
    .stake_sound = sounds::bet_snd,
    .random_pick_family = "randomPick",
    .random_picks = {4, 8, 10, 12},
    .clear_button = "ace_Clear",
    .repeat_button = "ace_Repeat",
    .win_popup = "acewin_popup",
    .countdown_color = 0xFFFFFF,
};

} // namespace zelvane::sixteen_card
