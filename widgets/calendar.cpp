/*
 * Shows one month on a fixed grid of 42 cells and writes the picked day into the date field it was
 * given. Opening it and choosing a month or year all end in monthSetup, which refills the cells
 * and announces the change. The 1st of the shown month is the state from which month and year are
 * derived, so open has to come before either choice.
 */
#include "widgets/calendar.h"

#include <algorithm>

namespace zelvane {
namespace {

constexpr int weeks = 6;
constexpr double month_list_width = 130;

} // namespace

QString date_field_text(QDate date) {
    return date.toString("dd/MM/yyyy");
}

Calendar::Calendar(const CalendarPreset& preset, TextField& date_field)
    : preset_(preset), date_field_(date_field) {
    for (int cell = 0; cell < std::ssize(allDatesCells_); ++cell) {
        allDatesCells_[cell] = &place<TextField>(numbered("day_", cell));
    }
    for (const char* name : {"backing", "monthPickerCB", "yearPickerNS"}) {
        place(name).wire(Pointer::press, [this] { date_field_.clear(); });
    }
    hide();
}

void Calendar::open(QDate today) {
    // Set before monthSetup, whose signal also announces the range of years that follows from
    // this.
    opened_in_ = today.year();
    monthSetup({today.year(), today.month(), 1});
    show();
}

void Calendar::pickMonth(int month) {
    // Months count from 0 here and from 1 in QDate, so 11 gives December, and so does anything
    // higher.
    monthSetup({year(), std::clamp(month, 0, 11) + 1, 1});
}

void Calendar::pickYear(int year) {
    monthSetup({std::clamp(year, first_year(), last_year()), firstDay_.month(), 1});
}

QStringList Calendar::months() {
    return {"January", "February", "March",     "April",   "May",      "June",
            "July",    "August",   "September", "October", "November", "December"};
}

QStringList Calendar::weekDays() {
    return {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
}

QPointF Calendar::month_list_at() const {
    // Six rows of 30 make 180, so a month_list_dy of -20 puts the list at 160.
    return {preset_.month_list_x, cellW * weeks + preset_.month_list_dy};
}

QPointF Calendar::year_stepper_at() const {
    return {month_list_width + preset_.year_stepper_dx, cellW * weeks + preset_.year_stepper_dy};
}

void Calendar::monthSetup(QDate first_day) {
    firstDay_ = first_day;
    // Qt counts Sunday as 7, which puts a 1st on a Sunday at the head of the second row.
    QDate day = first_day.addDays(-first_day.dayOfWeek());
    // A 1st on a Wednesday, day 3, lands in cell 3 after three days of the previous month. At most
    // 7 leading days and 31 of the month take 38 cells, so 42 suffice.
    for (TextField* cell : allDatesCells_) {
        cell->set_text(QString::number(day.day()));
        cell->set_enabled(day.month() == first_day.month());
        // The day is captured by value, since the loop moves it on.
        cell->wire(Pointer::press, [this, day] { buttonClickfN(day); });
        day = day.addDays(1);
    }
    emit month_changed();
}

void Calendar::buttonClickfN(QDate day) {
    date_field_.set_text(date_field_text(day));
    hide();
}

} // namespace zelvane
