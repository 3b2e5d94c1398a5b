/*
 * Gives the play tests their common steps: staking, reading the wheels, and checking the balance.
 * Staking is measured against the balance at that moment, so it can be repeated after earlier
 * draws, but the board must be empty first.
 */
#pragma once

#include "tests/window/plays.h"
#include "tests/window/wheel_faces.h"
#include "tests/window/window_test.h"

namespace zelvane::test {

class PlayTest : public GameTableTest<Play> {
protected:
    void stake() {
        const double before = number(game.balance);
        tap_through(row.taps);
        EXPECT_EQ(number(game.total), row.stake);
        EXPECT_EQ(number(game.balance), before - row.stake);
    }

    void expect_wheels_on(const Outcome& outcome) {
        await_frame();
        QStringList faces;
        for (const QString& wheel : game.wheels) {
            faces.append(face_under_pointer(item(wheel)));
        }
        EXPECT_EQ(faces, outcome.faces);
    }

    // Screen and server are asked separately, so an amount that is shown but not booked fails.
    void expect_balance(double balance) {
        EXPECT_EQ(number(game.balance), balance);
        EXPECT_EQ(server.balance(), balance);
    }

    // Ends the visit: the last figure is read in the lobby.
    void expect_to_leave_with(double balance) {
        expect_balance(balance);
        tap(game.close_button);
        EXPECT_EQ(number("text_obj_4.balance_txt"), balance);
    }

    QString info(const QString& path) const { return game.info_page + '.' + path; }

    QStringList drawn_texts(const QString& path) {
        await_frame();
        return texts(path);
    }
};

} // namespace zelvane::test
