/*
 * Describes the twelve-card game to the shared ticket and card code. Bets travel as one vector,
 * with seven group slots first and the cards after them, and the same numbering turns slots and
 * drawn cards back into labels. The order of the labels, the cards and the group slots must
 * therefore agree. Results are accepted only if they occur in `joker2_historyRef`, whose positions
 * lead to the card labels. Most ways out of the report share one list of steps that puts its
 * calendars and row away.
 */
#include "games/twelve_card/twelve_card_rules.h"

#include <QJsonArray>

#include "platform/sounds.h"

namespace zelvane::twelve_card {
namespace {

using enum InfoStep;

/// The bet vector begins with a slot for each group. Groups stake on their cards, so these are 0.
constexpr int group_slots = 7;

// Indexed by slot: 0 to 6 are the groups and the cards begin at 7 with "JH". Moving an entry would
// put wrong names on bet details and results.
const QStringList slot_labels{"hrt", "spd", "dmd", "clb", "jacks", "queen", "kings",
                              "JH",  "QH",  "KH",  "JS",  "QS",    "KS",    "JD",
                              "QD",  "KD",  "JC",  "QC",  "KC",    "RJ",    "BJ"};

std::optional<int> result(const Value& value) {
    return one_of(joker2_historyRef, value);
}

// The strip is filled in place: what lies beyond the reply's list stays as it was.
Value fill_strip(const Value& kept, const Value& reply) {
    QJsonArray strip;
    for (const Value& entry : reply["history"].list()) {
        strip.append(entry.json());
    }
    // The next index to copy is the strip's own growing size. With 3 new entries and 10 kept ones,
    // entries 3 to 9 come from the kept list; a reply at least as long as the kept list takes
    // nothing from it.
    for (const QJsonArray older = kept.json().toArray(); strip.size() < older.size();) {
        strip.append(older[strip.size()]);
    }
    return Value(strip);
}

Form ticket(const Stakes& stakes, const TicketGame& /*game*/) {
    // Starts with seven zeros, so the stake at index 0 lands in slot 7, where the card labels
    // begin.
    Stakes vector(group_slots);
    vector.insert(vector.end(), stakes.begin(), stakes.end());
    return bet_vector(vector);
}

QString joker2_findItem(int slot) {
    // `value` gives an empty string for a slot outside the list, where indexing with brackets
    // would not be allowed.
    return slot_labels.value(slot);
}

/// "Q D" for 32.
QString joker2_findWinCard(int number) {
    // 32 stands at index 7 of the reference, so the slot is 7 + 7 = 14, "QD". The number must
    // occur in the reference; `card_cell` ensures this by passing only accepted results.
    return joker2_findItem(group_slots + index_of(joker2_historyRef, number)).insert(1, ' ');
}

// `times` is the ending that sets the two grids apart: for the queen of diamonds with bonus 2, "X"
// gives "Q D  2X" and " - X" gives "Q D  2 - X".
QString card_cell(const Value& row, const char* times) {
    const std::optional<int> drawn = result(leading_pair(row["result"]));
    return drawn ? joker2_findWinCard(*drawn) + "  " + row["bonus"].text() + times : QString();
}

/// Whatever leads away from the report puts its calendars and its row away first.
InfoSteps joker2_removeCalendars1(const InfoSteps& then = {}) {
    // The clearing steps come first and the caller's steps follow in their own order; without an
    // argument only the four clearing steps remain.
    InfoSteps steps{close_from_calendar, close_to_calendar, empty_report, clear_message};
    steps.insert(steps.end(), then.begin(), then.end());
    return steps;
}

} // namespace

// `fill_strip` is handed over as `strip`, so a short history reply renews only the front of the
// strip.
const Protocol protocol{
    .screen = ScreenNumber::twelve_card,
    .game_id = "62",
    .result = result,
    .start_extras = {{"printer", "2"}},
    .multiplier_key = "fortune_joker",
    .non_object = Protocol::NonObject::unreadable,
    .strip = fill_strip,
};

// `rows` labels the bet values by slot with `joker2_findItem`, which relies on the layout that
// `ticket` sends. The control lists are built by calls while this constant is initialised.
const TicketRules rules{
    .table{
        .balance_text = "joker2_balance_txt",
        .total_text = "joker2_total_bet_txt",
        .win_text = "joker2_total_win_txt",
        .info_line = "joker2_info_txt",
        .countdown_text = "joker2Timer_txt",
        .close_controls = {"close_joker1", "close_joker2"},
        .coins = card_coins("joker2Coin_", {2, 5, 10, 50, 100, 500}),
    },
    .labels{
        .next_draw = "joker2DrawTime",
        .player = "joker2_player_txt",
        .draw_counter = "joker2_unique_id_txt",
        .draw_counter_prefix = "",
    },
    .purchase{
        .buy_button = "joker2Buy_btn",
        .click = PurchaseRules::Click::on_every_try,
        .ticket = ticket,
    },
    .details{
        .window = "vorra_betdetails_window",
        .rows =
            [](const Value& reply) { return staked_rows(reply["bet_values"], joker2_findItem); },
        .before = {play_select, clear_message},
    },
    .info{
        .window = "joker2_info_page",
        .button = "joker2_info_btn",
        .rules_state = 4,
        .result_cell = [](const Value& row) { return card_cell(row, "X"); },
        .history_cell = [](const Value& row) { return card_cell(row, " - X"); },
        .controls{
            .close = joker2_removeCalendars1(),
            .history_tab = joker2_removeCalendars1({play_select, ask_history}),
            .result_tab = joker2_removeCalendars1({play_select, empty_results}),
            .rules_tab = joker2_removeCalendars1({play_select}),
            .report_calendar = joker2_removeCalendars1(),
            .reload = {play_select},
            .report_view = joker2_removeCalendars1({play_select}),
        },
    },
};

// The cards stand in the order of `slot_labels` from slot 7 on, and the groups in the order of
// slots 0 to 6. Each card belongs to two groups, one by suit and one by rank, so "QD" is reached
// through both "diamonds" and "queens".
const CardRules card_rules{
    .cards{
        {"hearts_jack", "JH"},
        {"hearts_queen", "QH"},
        {"hearts_king", "KH"},
        {"spades_jack", "JS"},
        {"spades_queen", "QS"},
        {"spades_king", "KS"},
        {"diamonds_jack", "JD"},
        {"diamonds_queen", "QD"},
        {"diamonds_king", "KD"},
        {"clubs_jack", "JC"},
        {"clubs_queen", "QC"},
        {"clubs_king", "KC"},
    },
    .groups{
        {"hearts", {"KH", "QH", "JH"}},
        {"spades", {"KS", "QS", "JS"}},
        {"diamonds", {"KD", "QD", "JD"}},
        {"clubs", {"KC", "QC", "JC"}},
        {"jacks", {"JS", "JH", "JD", "JC"}},
        {"queens", {"QS", "QH", "QD", "QC"}},
        {"kings", {"KS", "KH", "KD", "KC"}},
    },
    .spot_maximum = 1000,
    .tap_target = "bet_area",
    .stake_sound = sounds::click_sound,
    .random_pick_family = "random",
    .random_picks = {4, 6, 8, 10},
    .clear_button = "joker2Clear",
    .repeat_button = "joker2Repeat",
    .win_popup = "you_win_popup",
    .countdown_color = 0x00FF00,
};

} // namespace zelvane::twelve_card
