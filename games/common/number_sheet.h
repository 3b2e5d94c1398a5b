#pragma once

#include "games/common/board.h"
#include "widgets/number_spot.h"

namespace zelvane {

/// A hundred number spots, ten by ten, with a button for each row and each column.
class NumberSheet : public Clip {
public:
    /// A row or a column. Its button is lit in state 2.
    struct Line {
        Clip* button;
        Group spots;
    };

    /// The buttons are named `family` + "row_" or "column_" + their digit, and `hundreds` goes in
    /// front of each label. `first_spot` is the place of `point_0` on the board.
    NumberSheet(const QString& family, const QString& hundreds, int first_spot);

    const std::vector<double_point_252*>& points() const { return points_; }
    const std::vector<Line>& lines() const { return lines_; }
    Group spots() const { return spot_range(first_spot_, 100); }

    void unlight_lines() const;

private:
    int first_spot_;
    std::vector<double_point_252*> points_;
    std::vector<Line> lines_;
};

/// Places the ten spots of a digit, named `family` + the digit.
std::vector<double_point_252*> place_digit_spots(Clip& holder, const QString& family);

} // namespace zelvane
