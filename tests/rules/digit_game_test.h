#pragma once

#include "display/number_text.h"
#include "tests/support/terminal_test.h"

namespace zelvane::test {

/// Stakes by the labels of their spots: "3" is a single, "05" a double and "405" a triple.
using Staked = std::map<QString, double>;

/// Adds to a fixture what it needs to play on the boards of either three-digit game.
template <class Fixture>
class DigitGameTest : public Fixture {
protected:
    /// The names of the two games' boards differ by their suffix.
    template <class... Args>
    explicit DigitGameTest(const QString& suffix, const Args&... args)
        : Fixture(args...),
          single_board("single_window" + suffix),
          double_board("double_window" + suffix),
          triple_board("tripple_window" + suffix) {}

    QString page(int hundreds) const {
        return numbered(triple_board + ".tripple_window_", hundreds);
    }
    QString tab(int hundreds) const {
        return numbered(triple_board + ".tripple_select_", hundreds);
    }
    QString spot(const QString& label) const {
        const int number = label.toInt();
        if (label.size() == 1) {
            return numbered(single_board + ".single_", number);
        }
        return numbered((label.size() == 2 ? double_board : page(number / 100)) + ".point_",
                        number % 100);
    }

    void choose(int coin) const { this->tap(numbered("tripple_fun_coin_", coin)); }
    void stake(const QString& label, std::initializer_list<int> coins) const {
        for (const int coin : coins) {
            choose(coin);
            this->tap(spot(label));
        }
    }

    QStringList spots_in_state(int wanted) const {
        QStringList labels;
        for (int width = 1, count = 10; width <= 3; ++width, count *= 10) {
            for (int number = 0; number < count; ++number) {
                if (const QString path = spot(padded(number, width)); this->state(path) == wanted) {
                    labels.append(this->text(path + ".no_txt"));
                }
            }
        }
        return labels;
    }
    Staked stakes() const {
        Staked shown;
        for (const QString& label : spots_in_state(2)) {
            shown[label] = this->text(spot(label) + ".value_txt").toDouble();
        }
        return shown;
    }
    QStringList win_marks() const { return spots_in_state(3); }

    /// "990.00 10" for a balance of 990 and a board total of 10.
    QString money() const { return texts({"tripple_balance_txt", "tripple_total_bet_txt"}); }
    QString info_line() const { return this->text("tripple_info_txt"); }
    QString texts(const QStringList& paths) const {
        QStringList shown;
        for (const QString& path : paths) {
            shown.append(this->text(path));
        }
        return shown.join(' ');
    }

    /// The ten tabs' states, "2111111111" on the first page. Only that tab's page may be on show.
    QString tabs() const {
        QString states;
        for (int hundreds = 0; hundreds < 10; ++hundreds) {
            states += plain_number(this->state(tab(hundreds)));
            EXPECT_EQ(this->visible(page(hundreds)), states.endsWith('2')) << hundreds;
        }
        return states;
    }
    /// The coin that looks selected, or 0.
    int lit_coin() const {
        for (const int coin : {2, 5, 10, 50, 100}) {
            if (this->state(numbered("tripple_fun_coin_", coin)) == 2) {
                return coin;
            }
        }
        return 0;
    }
    std::vector<double> wheels() const {
        return {this->rotation("tripple_wheel1"), this->rotation("tripple_wheel2"),
                this->rotation("tripple_wheel3")};
    }
    /// The x of the single, the double and the triple board.
    std::vector<double> board_places() const {
        const auto x = [this](const QString& board) { return this->placed(board).position().x(); };
        return {x(single_board), x(double_board), x(triple_board)};
    }

    /// Plays a spin frame by frame, and tells on which frames a wheel was heard to stop.
    std::vector<int> stop_sounds_in(int frames) {
        std::vector<int> stops;
        for (int frame = 1; frame <= frames; ++frame) {
            this->pass_frames(1);
            if (this->heard().contains("cling_sound")) {
                stops.push_back(frame);
            }
        }
        return stops;
    }

    /// Presses a few spots often, so that they fill up, and everything in `controls` besides.
    QString random_control(std::mt19937& chance, const QStringList& controls) const {
        const QStringList all = controls + QStringList{spot("3"),
                                                       spot("7"),
                                                       spot("05"),
                                                       spot("45"),
                                                       spot("005"),
                                                       spot("405"),
                                                       tab(0),
                                                       tab(4),
                                                       double_board + ".tripple_row_0",
                                                       double_board + ".tripple_column_5",
                                                       page(4) + ".tripple_row_0",
                                                       page(0) + ".tripple_column_5",
                                                       "tripple_fun_coin_2",
                                                       "tripple_fun_coin_50",
                                                       "tripple_fun_coin_100"};
        return all[static_cast<qsizetype>(chance() % all.size())];
    }

    /// What is shown adds up: `funds` is balance plus stakes, and `bars` show the three kinds'
    /// sums.
    void expect_books_to_balance(double funds, const QStringList& bars) const {
        constexpr std::array maximum{10000, 1000, 100};
        std::array<double, 3> sums{};
        for (const auto& [label, amount] : stakes()) {
            EXPECT_GT(amount, 0);
            EXPECT_LE(amount, maximum[label.size() - 1]);
            sums[label.size() - 1] += amount;
        }
        for (int kind = 0; kind < 3; ++kind) {
            EXPECT_EQ(this->text(bars[kind]).toDouble(), sums[kind]);
        }
        const double total = sums[0] + sums[1] + sums[2];
        EXPECT_LE(total, funds);
        EXPECT_EQ(money(), two_decimals(funds - total) + ' ' + plain_number(total));
    }

    const QString single_board;
    const QString double_board;
    const QString triple_board;
};

} // namespace zelvane::test
