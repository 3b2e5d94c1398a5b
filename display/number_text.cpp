/*
 * Formats numbers as display text, with no minus sign on a zero.
 */
#include "display/number_text.h"

#include <QLocale>

namespace zelvane {

QString plain_number(double number) {
    // Negative zero equals 0 too, and would otherwise print as "-0".
    return number == 0 ? "0" : QString::number(number, 'f', QLocale::FloatingPointShortest);
}

QString stake_text(double stake) {
    return stake > 0 ? plain_number(stake) : QString();
}

QString two_decimals(double number) {
    const QString text = QString::number(number, 'f', 2);
    // For example, -0.004 rounds to "-0.00".
    return text == "-0.00" ? "0.00" : text;
}

QString padded(int number, int width) {
    return QString::number(number).rightJustified(width, '0');
}

} // namespace zelvane
