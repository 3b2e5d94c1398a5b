#pragma once

#include <QString>

namespace zelvane {

/// As many digits as the number needs and never an exponent: "1500", "12.5".
QString plain_number(double number);

/// A plain number, but nothing for 0: what a card or a spot shows of its stake.
QString stake_text(double stake);

/// "12.50", and never "-0.00".
QString two_decimals(double number);

/// Zeros in front up to `width` digits: "007".
QString padded(int number, int width);

} // namespace zelvane
