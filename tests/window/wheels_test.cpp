/*
 * Checks, for each game in a table, that a wheel turned to a listed angle has the expected face
 * under the pointer. A row's rings stand in the order of its screen's wheels, and a ring's
 * space-separated faces match its angles by position. The fixture has already entered the game
 * when the test body starts.
 */
#include "display/wheel.h"
#include "tests/window/wheel_faces.h"
#include "tests/window/window_test.h"

namespace zelvane::test {
namespace {

struct Ring {
    QString faces;
    std::vector<double> rest_angles;
};

struct Wheels {
    const GameScreen* game;
    std::vector<Ring> rings;
};

const QString digits = "0 1 2 3 4 5 6 7 8 9";

const std::vector<Ring> three_digit_rings{
    {digits, {1152, 1224, 1296, 1368, 1440, 1188, 1116, 1404, 1332, 1260}},
    {digits, {-972, -900, -828, -756, -1044, -936, -1008, -1080, -792, -864}},
    {digits, {1260, 1332, 1404, 1116, 1188, 1296, 1224, 1152, 1440, 1368}}};

// Rows store only the addresses of the screens, whose strings are initialised in another source
// file, in an order that is not fixed against this one. Angles may span several turns: 1152 is
// three turns and 72 degrees.
const Wheels wheels[] = {
    {&two_digit_screen,
     {{digits, {1116, 1188, 1260, 1332, 1404, 1152, 1440, 1368, 1296, 1224}},
      {digits, {-1044, -972, -900, -828, -756, -1008, -1080, -792, -864, -936}}}},
    {&sixteen_card_screen,
     {{"AH JH QH KH AS JS QS KS AD JD QD KD AC JC QC KC",
       {168.75, 101.25, 213.75, 326.25, 258.75, 191.25, 303.75, 56.25, 348.75, 281.25, 33.75,
        146.25, 78.75, 11.25, 123.75, 236.25}}}},
    {&fifty_two_card_screen,
     {{"A 2 3 4 5 6 7 8 9 10 J Q K", {27, 82, 249, 166, 0, 276, 138, 221, 55, 332, 194, 304, 110}},
      {"H S D C", {0, 27, 55, 82}}}},
    {&three_digit_screen, three_digit_rings},
    // The last angle is the jokers', at which the pointer is on no card.
    {&twelve_card_screen,
     {{"JH QH KH JS QS KS JD QD KD JC QC KC",
       {90, -150, -30, 180, -60, 60, -90, 30, 150, 0, 120, -120, 15}}}},
    {&ten_number_screen, {{digits, {36, -35, -108, -179, 109, 1, -72, -144, 145, 73}}}},
    {&live_screen, three_digit_rings},
};

using WheelFaces = GameTableTest<Wheels>;

TEST_P(WheelFaces, EachRestAngleBringsItsResultUnderThePointer) {
    await_frame();
    for (int i = 0; const Ring& ring : row.rings) {
        const QString& name = game.wheels[i++];
        auto& wheel = dynamic_cast<Wheel&>(*terminal.screen()->child(name));
        for (int place = 0; const double angle : ring.rest_angles) {
            wheel.turn_to(angle);
            // Past the end of the list, value() gives an empty string. The jokers' thirteenth
            // angle, beside twelve names, thus expects no face at all.
            EXPECT_EQ(face_under_pointer(item(name)), ring.faces.split(' ').value(place++))
                << qPrintable(name) << " at " << angle;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, WheelFaces, testing::ValuesIn(wheels), game_name);

} // namespace
} // namespace zelvane::test
