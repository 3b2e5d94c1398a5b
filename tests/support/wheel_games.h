#pragma once

#include "tests/support/ticket_games.h"

namespace zelvane::test {

/// What a test of the four wheel games needs to know besides their `GameCase`.
struct WheelCase {
    GameCase game;
    /// In the order of the bet vector.
    QStringList spots;
    /// The texts that show their stakes.
    QStringList stake_texts;
    QString win;
    QString next_draw;
    QString draw_counter;
    QString clear;
    QString win_popup;
};

const WheelCase& sixteen_card_wheel();
const WheelCase& fifty_two_card_wheel();
const WheelCase& twelve_card_wheel();
const WheelCase& ten_number_wheel();

/// Names a parameterised test after its game.
inline constexpr auto wheel_name = [](const auto& info) { return info.param.wheel.game.name; };

/// What the board shows, by the names of the spots. Empty spots are left out.
using Shown = std::map<QString, int>;

/// An angle as it is seen: from 0 up to 360.
double seen(double angle);

class WheelGameTest : public TicketGameTest {
protected:
    explicit WheelGameTest(const WheelCase& played) : TicketGameTest(played.game), names(played) {}

    /// Leaves the game if it is on show, forgets what is unanswered, and enters it afresh.
    void visit(double balance = 1000, int seconds_left = 50, const QJsonObject& changes = {});
    /// Answers the restart call.
    void next_draw(int seconds_left = 50, const QJsonObject& changes = {});

    /// What takes the pointer for a spot.
    QString target(const QString& spot) const;
    void choose_coin(int value) const { tap(numbered(game.coin_family, value)); }
    void stake(const QString& spot, int coin, int times = 1) const;
    Shown board() const;
    /// Buys the board and has the server accept it as ticket 77. Returns the form that was sent.
    Variables buy();

    /// The sounds that a tap on this object makes.
    QStringList sounds_of(const QString& path);
    /// The value on the face that is nearest to the pointer.
    int under_pointer(const QString& wheel) const;
    /// The path of an object of the info window.
    QString info(const QString& path) const { return game.info_window + ('.' + path); }

    const WheelCase& names;
};

} // namespace zelvane::test
