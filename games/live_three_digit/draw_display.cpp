/*
 * Shows the stages of a live draw around the wheels. show_spin() clears away the previous draw,
 * show_result() puts up the number and multiplier and plans the win popup, and show_new_draw()
 * moves the multiplier to the side for the next countdown. Whether tripleCenter_ is visible
 * doubles as the memory that a result is waiting to be moved aside.
 */
#include "games/live_three_digit/draw_display.h"

namespace zelvane {

DrawDisplay::DrawDisplay(Screen& screen) : screen_(screen) {
    for (int i = 0; i < history_length; ++i) {
        strip_.push_back({screen,
                          {numbered("tripple_hst_", i), numbered("double_hst_", i),
                           numbered("single_hst_", i)}});
    }
}

void DrawDisplay::show_strip(const ResultHistory& history) const {
    for (size_t slot = 0; slot < history.size(); ++slot) {
        if (history[slot]) {
            strip_[slot].show(history[slot]);
        }
    }
}

void DrawDisplay::show_spin() const {
    for (Clip* clip : {&youWin_PopUp_, &tripleWinningAnimation_, &starsAnimation_, &tripleCenter_,
                       &bonusIndicator_}) {
        clip->hide();
    }
    result_digits_.show(std::nullopt);
    main_txt_.clear();
    tripleChanceCenter_.show_and_play(2);
}

void DrawDisplay::show_result(const LiveResult& result) {
    bonusIndicator_.hide();
    tripleCenter_.set_state(result.multiplier);
    tripleCenter_.show();
    main_txt_.set_text(padded(result.number, 3));
    result_digits_.show(result.number);
    for (Clip* clip : {&winnerBox_, &tripleWinningAnimation_, &starsAnimation_}) {
        clip->show_and_play(1);
    }
    // A draw without a win plans no popup. The lambda copies the result, because the caller's
    // object may be gone when the timer fires a second later.
    if (result.amount > 0) {
        winPopUp_displayTimer_.once(std::chrono::seconds(1),
                                    [this, result] { displayWinPopUp(result); });
    }
}

void DrawDisplay::show_new_draw(int last_result) const {
    youWin_PopUp_.hide();
    // Hidden before the first result, during a spin, and once the multiplier has moved aside, so a
    // repeated countdown does not start the animations again.
    if (!tripleCenter_.visible()) {
        return;
    }
    tripleCenter_.hide();
    // The state is the multiplier that show_result() set, and hiding the clip first does not lose
    // it.
    bonusValue_.set_state(tripleCenter_.state());
    bonusIndicator_.show_and_play(1);
    main_txt_.set_text(padded(last_result, 3));
    winnerBox_.play_from(20);
}

void DrawDisplay::displayWinPopUp(const LiveResult& result) const {
    wonTxt_.set_text(plain_number(result.amount));
    for (const Kind kind : kinds) {
        kind_win_texts_[kind]->set_text(plain_number(result.kind_wins[kind]));
    }
    youWin_PopUp_.show_and_play(1);
}

} // namespace zelvane
