/*
 * Presses random controls of each ticket game and checks after each press that no money appears or
 * vanishes. find_controls() groups the clips of the entered screen, press_something() picks from
 * these groups, and buy() sends the board at intervals and compares the request with the texts on
 * show. The test keeps its own account of the money, lowered only by what buy() reports. The
 * groups hold pointers to clips of the current screen, so they are gathered again after each
 * entry.
 */
#include <QRegularExpression>

#include "tests/rules/any_game_test.h"

namespace zelvane::test {
namespace {

class RandomPressesTest : public AnyGameTest {
protected:
    /// Sorts the board's controls into families, so that a thousand spots do not crowd out the one
    /// button that doubles them.
    void find_controls() {
        static const QRegularExpression digits("[0-9]");
        // Closing would end the visit and buying has its own checked path in buy(), so such names
        // are left out of the random presses.
        static const QRegularExpression not_of_the_board("close|claim|info|buy",
                                                         QRegularExpression::CaseInsensitiveOption);
        const Clip& info_window = placed(game.info_window);
        const QList<Clip*> in_window = info_window.findChildren<Clip*>();
        QMap<QString, QList<Clip*>> by_name;
        // Some buttons answer only while there is a stake.
        stake_five();
        for (Clip* clip : terminal.screen()->findChildren<Clip*>()) {
            QString name = clip->objectName();
            // The previous button is taken by name, so that it is included even if it is not armed
            // at this moment.
            const bool control = clip->armed() || name == game.previous_button;
            if (control && !in_window.contains(clip) && !name.contains(not_of_the_board)) {
                // Removing the digits gives numbered clips one key: "fortune_bet3" and
                // "fortune_bet7" both go under "fortune_bet".
                by_name[name.remove(digits)].append(clip);
            }
        }
        families_ = by_name.values();
    }

    /// Now and then it is a run of presses, which is what fills a spot.
    void press_something() {
        // The family is drawn first and the clip second, so a family of one is as likely as a
        // family of a thousand.
        Clip& clip = *one_of(one_of(families_));
        if (device.random.index(5) == 0) {
            clip.send(Pointer::secondary_press);
            return;
        }
        for (int presses = device.random.index(6) == 0 ? 25 : 1; presses > 0; --presses) {
            clip.send(Pointer::press);
            clip.send(Pointer::click);
        }
    }

    /// Buys the board, checks the ticket against the texts on show, and tells what it cost.
    double buy() {
        press(game.buy_button);
        if (pending("bet") == 0) {
            return 0;
        }
        const Variables form = request("bet").form;
        double sum = 0;
        for (const QString& name : form.keys().filter(QRegularExpression("^bet_"))) {
            // Splits at brackets and commas, so "[0,5]" gives "", "0", "5" and "". The empty
            // pieces count as 0 and leave the sum alone.
            for (const QString& stake : form[name].split(QRegularExpression("[][,]"))) {
                EXPECT_GE(stake.toDouble(), 0);
                EXPECT_LE(stake.toDouble(), maximum(name));
                sum += stake.toDouble();
            }
        }
        EXPECT_EQ(sum, total());
        EXPECT_EQ(form["total_bet"].toDouble(), sum);
        EXPECT_EQ(form["current_balance"].toDouble(), balance().toDouble());
        // The comparisons with the texts come before this answer, because acceptance empties the
        // board.
        answer("bet", {{"status", true}});
        return sum;
    }

private:
    template <class T>
    const T& one_of(const QList<T>& things) {
        // The list must not be empty, as there would be no valid index to draw.
        return things[device.random.index(static_cast<int>(things.size()))];
    }

    double maximum(const QString& variable) const {
        // Matched by its beginning, since these variables carry a page number at the end.
        if (variable.startsWith("bet_tripple")) {
            return 100;
        }
        if (variable == "bet_double" || playing(twelve_card_game)) {
            return 1000;
        }
        return playing(ten_number_game) ? 5000 : 10000;
    }

    QList<QList<Clip*>> families_;
};

TEST_P(RandomPressesTest, NoMoneyIsMadeOrLostAndNoLimitIsPassed) {
    int tickets = 0;
    // These credits are exact in binary, so the sums below can be compared without a tolerance.
    for (const double credit : {37.5, 400.0, 5000.25, 60000.0, 9000000.0}) {
        enter(50, {{"credit", credit}});
        find_controls();
        double money = credit;
        for (int step = 1; step <= 600; ++step) {
            press_something();
            if (step % 30 == 0) {
                const double cost = buy();
                money -= cost;
                tickets += cost > 0 ? 1 : 0;
            }
            // If a ticket of 20 is bought from 37.5, balance and stakes must add up to 17.5 from
            // then on.
            ASSERT_EQ(balance().toDouble() + total(), money) << credit << ", step " << step;
            ASSERT_GE(balance().toDouble(), 0) << credit << ", step " << step;
        }
        press(game.close_button);
    }
    // Guards against a run that passes because hardly anything was bought; there are 20 attempts
    // for each of the five credits.
    EXPECT_GT(tickets, 20);
}

INSTANTIATE_TEST_SUITE_P(Games, RandomPressesTest, testing::ValuesIn(ticket_games), game_name);

} // namespace
} // namespace zelvane::test
