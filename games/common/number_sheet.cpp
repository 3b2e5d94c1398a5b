/*
 * Places a hundred number spots and twenty line buttons, and pairs each button with the board
 * places it covers.
 */
#include "games/common/number_sheet.h"

namespace zelvane {

NumberSheet::NumberSheet(const QString& family, const QString& hundreds, int first_spot)
    : first_spot_(first_spot) {
    for (int n = 0; n < 100; ++n) {
        points_.push_back(&place<double_point_252>(numbered("point_", n), hundreds + padded(n, 2)));
    }
    for (int digit = 0; digit < 10; ++digit) {
        lines_.push_back(
            {&place(numbered(family + "row_", digit)), spot_range(first_spot + 10 * digit, 10)});
        // Rows and columns alternate in `lines_`: digit 3 has its row at index 6 and its column at
        // 7. With `first_spot` 100, that column covers 103, 113 and so on to 193.
        lines_.push_back(
            {&place(numbered(family + "column_", digit)), spot_range(first_spot + digit, 10, 10)});
    }
}

void NumberSheet::unlight_lines() const {
    for (const Line& line : lines_) {
        line.button->set_state(1);
    }
}

std::vector<double_point_252*> place_digit_spots(Clip& holder, const QString& family) {
    std::vector<double_point_252*> spots(10);
    for (int digit = 0; digit < 10; ++digit) {
        spots[digit] = &holder.place<double_point_252>(numbered(family, digit), padded(digit, 1));
    }
    return spots;
}

} // namespace zelvane
