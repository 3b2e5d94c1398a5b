#pragma once

#include "tests/rules/digit_game_test.h"
#include "tests/support/ticket_games.h"

namespace zelvane::test {

class ThreeDigitTest : public DigitGameTest<TicketGameTest> {
protected:
    ThreeDigitTest() : DigitGameTest("2", three_digit_game) {}

    void enter_with(double balance) {
        enter(50, {{"credit", balance}});
        heard();
    }
    void buy() {
        tap("triple_buy_btn");
        answer("bet", {{"status", true}});
    }

    /// A text of the single bar, of the double bar and its copy, and of the triple bar and its two.
    QString bar_texts(const QString& name) const {
        QStringList paths = bars;
        for (QString& path : paths) {
            path += '.' + name;
        }
        return texts(paths);
    }

    const QStringList bars{"singleBar",
                           "doubleBar",
                           "single_window2.doubleBar",
                           "tripleBar",
                           "single_window2.tripleBar",
                           "double_window2.tripleBar"};
};

} // namespace zelvane::test
