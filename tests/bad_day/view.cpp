/*
 * Reads the terminal's screens by the names in the layout table, and numbers each showing so that
 * an exchange can be matched to the screen that sent it. The number moves on when `showing` first
 * meets a new screen, so it has to be asked while that screen is up.
 */
#include "tests/bad_day/view.h"

namespace zelvane::bad_day {
namespace {

QString text_of(const Clip& holder, const char* name) {
    // A child that is not a text field makes the cast throw.
    return dynamic_cast<TextField&>(*holder.child(name)).text();
}

} // namespace

// clang-format off
const std::array<Layout, 7> layouts{{
    {nullptr, "tripple_balance_txt", "tripple_total_bet_txt", nullptr,
     {"close_triple", "triple_backtolobby"}},
    {&test::ten_number_game, "fortuneBalance_txt", "fortune_total_bet_txt", "buy_btn",
     {"close_spinvale"}},
    {&test::twelve_card_game, "joker2_balance_txt", "joker2_total_bet_txt", "joker2Buy_btn",
     {"close_joker1", "close_joker2"}},
    {&test::two_digit_game, "double_balance_txt", "double_total_bet_txt", "double_buy_btn",
     {"double_closeGame", "double_closeGame1"}},
    {&test::sixteen_card_game, "ace_balance_txt", "ace_total_bet_txt", "ace_Buy_btn",
     {"close_ace", "close_ace1"}},
    {&test::three_digit_game, "tripple_balance_txt", "tripple_total_bet_txt", "triple_buy_btn",
     {"close_triple"}},
    {&test::fifty_two_card_game, "card52_balance_txt", "card52_total_bet_txt", "card52_Buy_btn",
     {"close_card52", "close_52Cards1"}},
}};
// clang-format on

bool View::shows(ScreenNumber number) const {
    return terminal_->screen() != nullptr && screen().number() == number;
}

const Layout* View::game() const {
    const int first = static_cast<int>(ScreenNumber::live_three_digit);
    const bool in_game = terminal_->screen() != nullptr && terminal_->screen_number() >= first;
    // The table starts at the live game, screen 3, so screen 5 is entry 2, the twelve-card game.
    return in_game ? &layouts.at(terminal_->screen_number() - first) : nullptr;
}

int View::showing() const {
    // There is no screen while the next one is being built, which may send requests already.
    if (!terminal_->screen()) {
        // This is the number that the coming screen will get: a request sent while the screen
        // after showing 4 is built belongs to 5.
        return showing_ + 1;
    }
    // The pointer clears itself when its screen is destroyed, so a new one at the same address
    // still counts.
    if (last_seen_ != terminal_->screen()) {
        last_seen_ = terminal_->screen();
        ++showing_;
    }
    return showing_;
}

bool View::awaits(const Exchange& exchange) const {
    // A lobby request fits any showing of the lobby, even one opened since.
    return exchange.from_lobby ? shows(ScreenNumber::lobby) : exchange.showing == showing();
}

std::optional<QString> View::balance_text() const {
    if (shows(ScreenNumber::lobby)) {
        return text_of(*screen().child("text_obj_4"), "balance_txt");
    }
    return game() ? std::optional(text_of(screen(), game()->balance)) : std::nullopt;
}

double View::board_total() const {
    return game() ? text_of(screen(), game()->total).toDouble() : 0;
}

} // namespace zelvane::bad_day
