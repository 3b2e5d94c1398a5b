#pragma once

#include <QDate>
#include <QStringList>

#include "display/text_field.h"

namespace zelvane {

/// Where a calendar's parts stand, measured from the origin of the section that holds it.
struct CalendarPreset {
    QPointF grid;
    double month_list_x;
    /// Below six rows of cells, as `year_stepper_dy` is.
    double month_list_dy;
    /// To the right of the month list's width.
    double year_stepper_dx;
    double year_stepper_dy;
};

inline constexpr CalendarPreset result_calendar_preset{{50, 250}, 50, -20, 75, -20};
inline constexpr CalendarPreset report_from_calendar_preset{{-950, 250}, -950, 20, -925, 20};
inline constexpr CalendarPreset report_to_calendar_preset{{-350, 250}, -350, 20, -325, 20};
inline constexpr CalendarPreset history_to_calendar_preset{{450, 250}, 450, 20, 425, 20};

/// A date as a date field holds it: DD/MM/YYYY.
QString date_field_text(QDate date);

/// The date picker of one date field. It is hidden until it is opened, and a pick closes it.
///
/// It holds the day cells `day_0` to `day_41`, Sunday first, of which only the shown month's are
/// armed, and `monthPickerCB`, `yearPickerNS` and `backing`. A press on any of those three comes
/// before a pick, and so empties the date field.
class Calendar : public Clip {
    Q_OBJECT
    Q_PROPERTY(int month READ month WRITE pickMonth NOTIFY month_changed)
    Q_PROPERTY(int year READ year WRITE pickYear NOTIFY month_changed)
    Q_PROPERTY(int first_year READ first_year NOTIFY month_changed)
    Q_PROPERTY(int last_year READ last_year NOTIFY month_changed)
    Q_PROPERTY(QStringList months READ months CONSTANT)
    Q_PROPERTY(QStringList weekDays READ weekDays CONSTANT)
    Q_PROPERTY(double cellW MEMBER cellW CONSTANT)
    Q_PROPERTY(double cellP MEMBER cellP CONSTANT)
    Q_PROPERTY(QPointF grid_at READ grid_at CONSTANT)
    Q_PROPERTY(QPointF month_list_at READ month_list_at CONSTANT)
    Q_PROPERTY(QPointF year_stepper_at READ year_stepper_at CONSTANT)

public:
    /// The pitch of the day cells, and the gap between them.
    static constexpr double cellW = 30;
    static constexpr double cellP = 3;

    Calendar(const CalendarPreset& preset, TextField& date_field);

    /// Shows the month of `today`, with no day picked.
    void open(QDate today);

    /// From 0 for January.
    int month() const { return firstDay_.month() - 1; }
    int year() const { return firstDay_.year(); }
    int first_year() const { return opened_in_ - year_range; }
    int last_year() const { return opened_in_ + year_range; }
    void pickMonth(int month);
    void pickYear(int year);

    static QStringList months();
    static QStringList weekDays();

    QPointF grid_at() const { return preset_.grid; }
    QPointF month_list_at() const;
    QPointF year_stepper_at() const;

signals:
    void month_changed();

private:
    static constexpr int year_range = 39;

    void monthSetup(QDate first_day);
    void buttonClickfN(QDate day);

    CalendarPreset preset_;
    TextField& date_field_;
    std::array<TextField*, 42> allDatesCells_{};
    QDate firstDay_;
    int opened_in_ = 0;
};

} // namespace zelvane
