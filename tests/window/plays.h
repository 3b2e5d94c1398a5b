#pragma once

#include <vector>

#include "tests/window_support/game_screens.h"

namespace zelvane::test {

struct Outcome {
    /// The result's place among the practice server's results of the game.
    int index;
    QStringList faces;
};

/// How a game is played through a draw that wins and one that does not.
struct Play {
    const GameScreen* game;
    /// Stakes the coin that is selected at entry, on spots of which the first outcome wins some.
    QStringList taps;
    double coin;
    double stake;
    /// How many of a spot's six coins a right click takes back.
    int taken_back_of_six;
    /// At the practice server's odds, doubled by the draw's multiplier.
    double win;
    Outcome winning;
    Outcome losing;
    /// What the bet details list, and how the Result tab writes the winning outcome.
    QStringList details;
    QString result_cell;

    bool claims = false;
    /// The games with a claim box also cancel and reprint.
    QString claim_field;
    QString claim_button;
};

extern const std::vector<Play> ticket_plays;
extern const Play live_play;

} // namespace zelvane::test
