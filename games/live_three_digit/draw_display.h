#pragma once

#include "display/timer.h"
#include "games/common/digit_texts.h"
#include "games/live_three_digit/feed_messages.h"

namespace zelvane {

/// What the live game shows of its draws around the wheels: result, multiplier, win and strip.
class DrawDisplay {
public:
    explicit DrawDisplay(Screen& screen);

    /// An empty slot keeps what it shows.
    void show_strip(const ResultHistory& history) const;

    /// Puts the last draw away, because the wheels are about to turn.
    void show_spin() const;
    /// The hundreds wheel has stopped.
    void calm_center() const { tripleChanceCenter_.set_state(1); }
    void show_result(const LiveResult& result);
    /// A new countdown has begun: the win goes, and the multiplier moves aside.
    void show_new_draw(int last_result) const;

private:
    void displayWinPopUp(const LiveResult& result) const;

    Screen& screen_;
    std::vector<DigitTexts> strip_;
    DigitTexts result_digits_{screen_, {"tripleNo", "doubleNo", "singleNo"}};
    Clip& tripleChanceCenter_ = screen_.place_hidden("tripleChanceCenter");
    Clip& tripleWinningAnimation_ = screen_.place_hidden("tripleWinningAnimation");
    Clip& starsAnimation_ = screen_.place_hidden("starsAnimation");
    Clip& winnerBox_ = screen_.place("winnerBox");
    TextField& main_txt_ = winnerBox_.place("main").place<TextField>("main_txt");

    /// The state of `tripleCenter` and of `bonusValue` is the multiplier.
    Clip& tripleCenter_ = screen_.place_hidden("tripleCenter");
    Clip& bonusIndicator_ = screen_.place_hidden("bonusIndicator");
    Clip& bonusValue_ = bonusIndicator_.place("bonusValue");

    Clip& youWin_PopUp_ = screen_.place_hidden("youWin_PopUp");
    TextField& wonTxt_ = youWin_PopUp_.place<TextField>("wonTxt");
    PerKind<TextField*> kind_win_texts_{&youWin_PopUp_.place<TextField>("singleWinTxt"),
                                        &youWin_PopUp_.place<TextField>("doubleWinTxt"),
                                        &youWin_PopUp_.place<TextField>("tripleWinTxt")};
    Timer winPopUp_displayTimer_{screen_};
};

} // namespace zelvane
