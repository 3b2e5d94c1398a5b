#pragma once

#include "platform/speaker.h"

/// The sounds that the screens share. Some purposes have the same clip.
namespace zelvane::sounds {

inline constexpr Sound clickSnd{"click_snd"};              // the login is submitted
inline constexpr Sound click_sound{"clicksnd"};            // a button
inline constexpr Sound selectSnd{"selectSound"};           // an action of an info window
inline constexpr Sound coin_clickSnd{"coin_click_snd"};    // a coin is chosen
inline constexpr Sound coin_snd{"coin_sound"};             // a coin or a card is tapped
inline constexpr Sound bet_snd{"bet_sound"};               // a card takes a stake
inline constexpr Sound tripple_coin_snd{"tripple_coin"};   // a two-digit spot takes a stake
inline constexpr Sound clear_sound{"clearsnd"};            // a stake is taken back
inline constexpr Sound table_click{"coin_click_snd"};      // a bet bar of the live game
inline constexpr Sound clearbtSnd{"clearsnd"};             // a page tab of the live game
inline constexpr Sound place_your_bets{"place_bet_sound"}; // betting opens
inline constexpr Sound no_more_bets{"no_more_sound"};      // the closing second
inline constexpr Sound tripple_snd{"tripple_sound"};       // the two-digit game's last seconds
inline constexpr Sound fortune_timer_snd{"tic_sound"};     // the wheel games' last seconds
inline constexpr Sound all_wheel_sound{"all_wheel_sound"}; // a spin
inline constexpr Sound cling_snd{"cling_sound"};           // a wheel stops
inline constexpr Sound for_wheel_end_snd{"for_wheel_end"}; // the two-digit wheels stop
inline constexpr Sound triple_final_bell{"finalbell"};     // a live draw ends
inline constexpr Sound you_winsound{"youwin"};             // a win after the spin
inline constexpr Sound coinwinsound{"coinWinSnd"};         // a live win of 1000 or more
inline constexpr Sound winsnd{"winSound"};                 // a smaller live win
inline constexpr Sound ticket1{"got_my_ticket"};           // a purchase, claim or cancellation

} // namespace zelvane::sounds
