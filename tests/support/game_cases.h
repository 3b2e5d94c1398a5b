/*
 * Describes six ticket games as constants, so that the same test code can play each of them.
 * TicketGameTest copies one case, builds the server's replies from its keys and times the spin by
 * its frames, while WheelGameTest finds coins, buttons and windows by its names. Fields with a
 * default are set only by a game that differs, and the designated initialisers have to follow the
 * order of declaration.
 */
#pragma once

#include <array>

namespace zelvane::test {

/// What a test needs to know of a ticket game to play it.
struct GameCase {
    // wheel_name makes this the name of a parameterised test, so it has to differ between games
    // and hold no blanks or punctuation.
    const char* name;
    // WheelGameTest::visit compares this with the screen on show to decide whether the game must
    // be closed first.
    int screen;
    const char* game_id;
    // Looked up in the lobby, before the game's own screen is on show.
    const char* lobby_button;
    int closing_second;
    // Counted from the end of the countdown. play_draw moves the clock by this many frame periods,
    // so a wrong count stops it before or after the last frame.
    int spin_frames;

    // Holds the seconds already gone, not those left: with 50 left of 90, start_reply writes 40
    // here.
    const char* elapsed_key = "time";
    const char* last_result_key = "win_position";
    // Has no default, so a game that left it out would hold a null pointer.
    const char* multiplier_key;
    // win_reply writes the amount won under this key.
    const char* amount_key = "winAmount";
    /// A result that the game has, and a number that is none.
    int result;
    // Not always beyond the largest result: sixteen_card_game has 26 as a result and 2 as none, so
    // a plain upper limit cannot tell them apart.
    int no_result;

    const char* balance_text;
    const char* total_text;
    const char* info_line;
    const char* countdown_text;
    const char* wheel;
    // Only the start of a name. choose_coin completes it with the coin's value through numbered().
    const char* coin_family;
    /// The third spot of the board.
    const char* spot;
    const char* buy_button;
    const char* previous_button;
    // visit sends this a press without a click to leave the game.
    const char* close_button;
    const char* info_button;
    // WheelGameTest::info puts this and a dot before a path, so it has to be a path from the
    // screen itself.
    const char* info_window;
    // Two games share one name here, so it does not tell which game is on show.
    const char* details_window;
};

// 100 is the first number that needs a third digit.
inline constexpr GameCase two_digit_game{
    .name = "TwoDigit",
    .screen = 6,
    .game_id = "30",
    .lobby_button = "Tavrin_DoubleChance",
    .closing_second = 11,
    .spin_frames = 121,
    .multiplier_key = "double_bonus",
    .result = 47,
    .no_result = 100,
    .balance_text = "double_balance_txt",
    .total_text = "double_total_bet_txt",
    .info_line = "double_info_txt",
    .countdown_text = "double_time_txt",
    .wheel = "double_wheel1",
    .coin_family = "double_fun_coin_",
    .spot = "Asingle_2",
    .buy_button = "double_buy_btn",
    .previous_button = "double_previous_btn",
    .close_button = "double_closeGame",
    .info_button = "double_info_btn",
    .info_window = "double_info_page",
    .details_window = "double_betdetails_window",
};

inline constexpr GameCase sixteen_card_game{
    .name = "SixteenCard",
    .screen = 7,
    .game_id = "87",
    .lobby_button = "Tavrin_sixteenCard",
    .closing_second = 10,
    .spin_frames = 237,
    .multiplier_key = "double_bonus",
    .result = 26,
    .no_result = 2,
    .balance_text = "ace_balance_txt",
    .total_text = "ace_total_bet_txt",
    .info_line = "ace_info_txt",
    .countdown_text = "aceTimer_txt",
    .wheel = "aceWheel",
    .coin_family = "aceCoin_",
    .spot = "hearts_Aqueen",
    .buy_button = "ace_Buy_btn",
    .previous_button = "ace_Repeat",
    .close_button = "close_ace",
    .info_button = "ace_info_btn",
    .info_window = "ace_info_page",
    .details_window = "vorra_betdetails_window",
};

// fifty_two_card_wheel lists 4 times 13 spots, so 52 is one past their last index.
inline constexpr GameCase fifty_two_card_game{
    .name = "FiftyTwoCard",
    .screen = 9,
    .game_id = "68",
    .lobby_button = "Tavrin_fiftytwoCard",
    .closing_second = 10,
    .spin_frames = 131,
    .multiplier_key = "double_bonus",
    .result = 22,
    .no_result = 52,
    .balance_text = "card52_balance_txt",
    .total_text = "card52_total_bet_txt",
    .info_line = "card52_info_txt",
    .countdown_text = "card52Timer_txt",
    .wheel = "crd52_numWheel",
    .coin_family = "card52Coin_",
    .spot = "hrt_3",
    .buy_button = "card52_Buy_btn",
    .previous_button = "card52_Repeat",
    .close_button = "close_card52",
    .info_button = "card52_info_btn",
    .info_window = "card52_info_page",
    .details_window = "card52_betdetails_window",
};

// The one game with its own keys for the elapsed time and the last result. Its names mix "tripple"
// and "triple", and each has to stay as it is spelled, since lookups go by the exact text.
inline constexpr GameCase three_digit_game{
    .name = "ThreeDigit",
    .screen = 8,
    .game_id = "17",
    .lobby_button = "Tavrin_TripleChance",
    .closing_second = 11,
    .spin_frames = 237,
    .elapsed_key = "tripple_time",
    .last_result_key = "tripple_win_position",
    .multiplier_key = "fortune_joker",
    .result = 305,
    .no_result = 1000,
    .balance_text = "tripple_balance_txt",
    .total_text = "tripple_total_bet_txt",
    .info_line = "tripple_info_txt",
    .countdown_text = "tripple_time_txt",
    .wheel = "tripple_wheel1",
    .coin_family = "tripple_fun_coin_",
    .spot = "single_window2.single_2",
    .buy_button = "triple_buy_btn",
    .previous_button = "tripple_previous_btn",
    .close_button = "close_triple",
    .info_button = "triple_info_btn",
    .info_window = "triple_info_page",
    .details_window = "triple_betdetails_window",
};

// The spot already ends in ".bet_area", which WheelGameTest::target adds for this game. It can be
// pressed as it stands, but stake() takes the name without that ending.
inline constexpr GameCase twelve_card_game{
    .name = "TwelveCard",
    .screen = 5,
    .game_id = "62",
    .lobby_button = "jokercard_icon",
    .closing_second = 10,
    .spin_frames = 145,
    .multiplier_key = "fortune_joker",
    .result = 22,
    .no_result = 14,
    .balance_text = "joker2_balance_txt",
    .total_text = "joker2_total_bet_txt",
    .info_line = "joker2_info_txt",
    .countdown_text = "joker2Timer_txt",
    .wheel = "joker2Wheels",
    .coin_family = "joker2Coin_",
    .spot = "hearts_king.bet_area",
    .buy_button = "joker2Buy_btn",
    .previous_button = "joker2Repeat",
    .close_button = "close_joker1",
    .info_button = "joker2_info_btn",
    .info_window = "joker2_info_page",
    .details_window = "vorra_betdetails_window",
};

// The one game that replaces the amount key: a win of 50 is sent as "won", not "winAmount".
inline constexpr GameCase ten_number_game{
    .name = "TenNumber",
    .screen = 4,
    .game_id = "38",
    .lobby_button = "Tavrin_Spinvale",
    .closing_second = 10,
    .spin_frames = 267,
    .multiplier_key = "bonus",
    .amount_key = "won",
    .result = 3,
    .no_result = 10,
    .balance_text = "fortuneBalance_txt",
    .total_text = "fortune_total_bet_txt",
    .info_line = "fortune_info_txt",
    .countdown_text = "fortune_time_txt",
    .wheel = "fortune_wheel",
    .coin_family = "fortune_coin_",
    .spot = "fortune_bet2",
    .buy_button = "buy_btn",
    .previous_button = "fortune_previous_btn",
    .close_button = "close_spinvale",
    .info_button = "fortune_info_btn",
    .info_window = "fortune_info_page",
    .details_window = "fortune_betdetails_window",
};

// Holds copies of the cases. A new game has to be added here to reach tests that go through this
// list.
inline constexpr std::array ticket_games{two_digit_game,   sixteen_card_game, fifty_two_card_game,
                                         three_digit_game, twelve_card_game,  ten_number_game};

} // namespace zelvane::test
