/*
 * Holds the fixed data of the fifty-two-card game: its deck, its row and column bets, the faces of
 * its suit ring, and the settings handed to the shared ticket and deck code. Everything about
 * cards is built from one list of suits and one of ranks, so a result from 0 to 51 means the same
 * card in the tables, the info window and the rings. Results pass through one range check before
 * they index the deck.
 */
#include "games/fifty_two_card/fifty_two_card_rules.h"

#include "platform/sounds.h"

namespace zelvane::fifty_two_card {
namespace {

using enum InfoStep;

struct Suit {
    const char* name;
    char letter;
};

// The order is part of the result numbering and has to match the suit ring's rest angles in
// card52_lstPosSym_Array.
constexpr std::array suits{Suit{"hrt", 'H'}, Suit{"spd", 'S'}, Suit{"dce", 'D'}, Suit{"clb", 'C'}};
// Has to stay above card_rules: objects in one source file are initialised in order of definition,
// and card_rules builds its tables from this list.
const QStringList ranks{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

// The nesting of the loops makes a card's position its result: 27 is 2 * 13 + 1, the third suit
// and second rank, so "dce_2" with the code "2D".
std::vector<CardRules::Card> card52_cards_array() {
    std::vector<CardRules::Card> cards;
    for (const Suit& suit : suits) {
        for (const QString& rank : ranks) {
            cards.push_back({QString(suit.name) + '_' + rank, rank + suit.letter});
        }
    }
    return cards;
}

std::vector<CardRules::CardGroup> card52_row_col_arr() {
    std::vector<CardRules::CardGroup> groups;
    for (const Suit& suit : suits) {
        groups.push_back({QString("row_") + suit.name});
        for (const QString& rank : ranks) {
            groups.back().rows.append(rank + suit.letter);
        }
    }
    for (const QString& rank : ranks) {
        // A column lists its cards as hearts, clubs, diamonds, spades, which is not the order of
        // the suits table.
        groups.push_back({"clm_" + rank, {rank + 'H', rank + 'C', rank + 'D', rank + 'S'}});
    }
    return groups;
}

// Empty for whatever is not a whole number from 0 to 51, so callers may index the deck with a
// value they get.
std::optional<int> result(const Value& value) {
    return value.whole_up_to(card_count - 1);
}

QString card_cell(const Value& row, const char* times) {
    const std::optional<int> drawn = result(row["result"]);
    return drawn ? card_rules.cards[*drawn].code + " - " + row["double_bonus"].text() + times
                 : QString();
}

} // namespace

std::vector<Wheel::Face> suit_faces() {
    constexpr int suit_count = suits.size();
    constexpr int fillers = 2 * suit_count;
    constexpr double last_rest = card52_lstPosSym_Array.back();
    // The fillers share the arc from the last rest angle round to the first face: (360 - 82) / 9
    // is about 30.9 degrees. The 1 added to the 8 fillers leaves a gap before 360, where the face
    // at 0 already stands; the last filler sits at about 329.1.
    constexpr double step = (360 - last_rest) / (fillers + 1);
    std::vector<Wheel::Face> faces = Wheel::indexed(card52_lstPosSym_Array);
    for (int i = 0; i < fillers; ++i) {
        faces.push_back({i % suit_count, last_rest + (i + 1) * step});
    }
    return faces;
}

const Protocol protocol{
    .screen = ScreenNumber::fifty_two_card,
    .game_id = "68",
    .result = result,
    .multiplier_key = "double_bonus",
    .non_object = Protocol::NonObject::unreadable,
};

// The cell lambdas reach card_rules, which is defined further down. That works because they read
// it when they are called, not while this object is being initialised.
const TicketRules rules{
    .table{
        .balance_text = "card52_balance_txt",
        .total_text = "card52_total_bet_txt",
        .win_text = "card52_total_win_txt",
        .info_line = "card52_info_txt",
        .countdown_text = "card52Timer_txt",
        .close_controls = {"close_card52", "close_52Cards1"},
        .coins = card_coins("card52Coin_", {1, 2, 5, 10, 50, 100, 500, 1000}),
    },
    .labels{
        .next_draw = "card52DrawTime",
        .player = "card52_player_txt",
        .draw_counter = "card52_unique_id_txt",
        .betting_opens = "place your bets.",
    },
    .purchase{.buy_button = "card52_Buy_btn", .click = PurchaseRules::Click::on_every_try},
    .details{
        .window = "card52_betdetails_window",
        .rows = [](const Value& reply) { return card_rows(reply, card_rules); },
        .before = {play_select, clear_message},
    },
    .info{
        .window = "card52_info_page",
        .button = "card52_info_btn",
        .rules_state = 7,
        .closing_text = "place Your Bets",
        .result_cell = [](const Value& row) { return card_cell(row, "X"); },
        .history_cell = [](const Value& row) { return card_cell(row, " X"); },
        .controls{.open = {play_click, play_click, clear_info_line, close_result_calendar}},
    },
};

const CardRules card_rules{
    .cards = card52_cards_array(),
    .groups = card52_row_col_arr(),
    .spot_maximum = 10000,
    .stake_sound = sounds::bet_snd,
    .clear_button = "card52_Clear",
    .repeat_button = "card52_Repeat",
    .win_popup = "card52_popup",
    .countdown_color = 0x00FF00,
};

} // namespace zelvane::fifty_two_card
