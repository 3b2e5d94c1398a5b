#pragma once

#include <array>

#include <QStringList>

namespace zelvane::test {

/// Where things are on a game's screen.
struct GameScreen {
    const char* name;
    int screen;
    int game_id;
    QString lobby_button;
    QString close_button;

    QString balance;
    QString total;
    QString win;
    QString countdown;
    QString info_line;
    QString popup_amount;
    QStringList wheels;

    QString info_button;
    QString info_page;
    /// These two are empty in the live game, which sells no tickets.
    QString buy_button;
    QString details_window;
};

extern const GameScreen two_digit_screen;
extern const GameScreen sixteen_card_screen;
extern const GameScreen fifty_two_card_screen;
extern const GameScreen three_digit_screen;
extern const GameScreen twelve_card_screen;
extern const GameScreen ten_number_screen;
extern const GameScreen live_screen;

inline constexpr std::array game_screens{
    &two_digit_screen,   &sixteen_card_screen, &fifty_two_card_screen,
    &three_digit_screen, &twelve_card_screen,  &ten_number_screen,
    &live_screen};

} // namespace zelvane::test
