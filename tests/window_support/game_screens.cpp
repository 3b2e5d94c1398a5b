/*
 * Lists the item names by which tests find their way around each game's screen. Six screens draw
 * on the matching GameCase and add the win text, popup and wheels; the live one is spelled out in
 * full. Tests refer to these objects by address, and WindowTest::enter recognises the live game
 * that way, so a copy would not be taken for it.
 */
#include "tests/window_support/game_screens.h"

#include "tests/support/game_cases.h"

namespace zelvane::test {
namespace {

GameScreen screen_of(const GameCase& game, const QString& win, const QString& popup,
                     const QStringList& wheels) {
    // Designated initialisers have to follow the order in which GameScreen declares its fields, so
    // a field moved there must move here too.
    return {.name = game.name,
            .screen = game.screen,
            .game_id = QString(game.game_id).toInt(),
            .lobby_button = game.lobby_button,
            .close_button = game.close_button,
            .balance = game.balance_text,
            .total = game.total_text,
            .win = win,
            .countdown = game.countdown_text,
            .info_line = game.info_line,
            .popup_amount = popup + ".win_txt",
            .wheels = wheels,
            .info_button = game.info_button,
            .info_page = game.info_window,
            .buy_button = game.buy_button,
            .details_window = game.details_window};
}

// Stands above the screens because objects in one source file are initialised from top to bottom,
// and two of them copy this list.
const QStringList digit_wheels{"tripple_wheel1", "tripple_wheel2", "tripple_wheel3"};

} // namespace

const GameScreen two_digit_screen = screen_of(
    two_digit_game, "double_total_win_txt", "doublewin_popup", {"double_wheel1", "double_wheel2"});
const GameScreen sixteen_card_screen =
    screen_of(sixteen_card_game, "ace_total_win_txt", "acewin_popup", {"aceWheel"});
const GameScreen fifty_two_card_screen =
    screen_of(fifty_two_card_game, "card52_total_win_txt", "card52_popup",
              {"crd52_numWheel", "crd52_symbWheel"});
const GameScreen three_digit_screen =
    screen_of(three_digit_game, "tripple_total_win_txt", "tripplewin_popup", digit_wheels);
const GameScreen twelve_card_screen =
    screen_of(twelve_card_game, "joker2_total_win_txt", "you_win_popup", {"joker2Wheels"});
const GameScreen ten_number_screen =
    screen_of(ten_number_game, "fortune_total_win_txt", "nivo_youWin_popup", {"fortune_wheel"});

// Shares its wheel names and win text with three_digit_screen. Counter::item looks names up under
// the screen on show, so they need to be unique only within a screen. The popup path is whole
// here, as its amount has a different name from the other games'.
const GameScreen live_screen{
    .name = "Live",
    .screen = 3,
    .game_id = 42,
    .lobby_button = "pelmo_TripleChance",
    .close_button = "close_triple",
    .balance = "tripple_balance_txt",
    .total = "tripple_total_bet_txt",
    .win = "tripple_total_win_txt",
    .countdown = "tripple_time_txt",
    .info_line = "tripple_info_txt",
    .popup_amount = "youWin_PopUp.wonTxt",
    .wheels = digit_wheels,
    .info_button = "triple90_info_btn",
    .info_page = "gameinfoMc",
};

} // namespace zelvane::test
