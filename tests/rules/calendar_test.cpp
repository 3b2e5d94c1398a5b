/*
 * Opens a calendar on chosen dates and checks its 42 day cells, its year and the text field that
 * it fills. cell() finds a day by its place in the grid, so the expected numbers depend on where
 * the 1st of a month lands. Each test opens the calendar first, since that decides which month the
 * cells show.
 */
#include "widgets/calendar.h"

#include "tests/support/terminal_test.h"

namespace zelvane::test {
namespace {

class CalendarTest : public testing::Test {
protected:
    TextField& cell(int index) const {
        return dynamic_cast<TextField&>(*calendar.child(numbered("day_", index)));
    }

    // Declared before the calendar, which is built on it and so has to be destroyed first.
    TextField date_field;
    Calendar calendar{result_calendar_preset, date_field};
};

TEST_F(CalendarTest, AMonthStandsBetweenItsNeighboursWhoseDaysCannotBePicked) {
    struct Month {
        QDate today;
        // The weekday of the 1st, Monday 1 to Sunday 7. A month that starts on a Sunday has a
        // whole row of its neighbour's days above it.
        int first_cell;
        int days;
        int days_before;
    };
    const std::vector<Month> months{{{2026, 3, 31}, 7, 31, 28}, {{2026, 6, 1}, 1, 30, 31},
                                    {{2028, 1, 9}, 6, 31, 31},  {{2026, 2, 9}, 7, 28, 31},
                                    {{2024, 2, 9}, 4, 29, 31},  {{2000, 2, 9}, 2, 29, 31},
                                    {{2100, 2, 9}, 1, 28, 31}};
    for (const Month& month : months) {
        calendar.open(month.today);
        for (int index = 0; index < 42; ++index) {
            SCOPED_TRACE(month.today.toString().toStdString() + ", cell " + std::to_string(index));
            // March 2026 has first_cell 7: cell 0 gives day -6 and label -6 + 28 = 22, and cell 38
            // gives day 32 and label 32 - 31 = 1.
            const int day = index - month.first_cell + 1;
            const int past_the_end = day > month.days ? month.days : 0;
            const int label = day < 1 ? day + month.days_before : day - past_the_end;
            ASSERT_EQ(cell(index).text(), QString::number(label));
            ASSERT_EQ(cell(index).armed(), day >= 1 && day <= month.days);
        }
    }
}

TEST_F(CalendarTest, APickInAnotherMonthAndYearFillsTheFieldAndCloses) {
    calendar.open({2026, 1, 31});
    // Months count from 0, so this is February. In 2024 its 1st is in cell 4, which puts the 5th
    // in cell 8.
    calendar.pickMonth(1);
    calendar.pickYear(2024);
    cell(8).press();
    EXPECT_EQ(date_field.text(), "05/02/2024");
    EXPECT_FALSE(calendar.visible());

    calendar.open({2026, 3, 5});
    cell(7).press();
    EXPECT_EQ(date_field.text(), "01/03/2026");
}

TEST_F(CalendarTest, ANeighboursDayChangesNothingAndTheMonthAndYearControlsEmptyTheField) {
    calendar.open({2026, 3, 5});
    for (const char* control : {"monthPickerCB", "yearPickerNS"}) {
        date_field.set_text("05/03/2026");
        cell(0).press();
        EXPECT_EQ(date_field.text(), "05/03/2026");
        calendar.child(control)->press();
        EXPECT_EQ(date_field.text(), "");
        EXPECT_TRUE(calendar.visible());
    }
}

TEST_F(CalendarTest, TheYearStaysWithinThirtyNineOfTheOpening) {
    calendar.open({2026, 3, 5});
    calendar.pickYear(2066);
    EXPECT_EQ(calendar.year(), 2065);
    // The limit counts from the opening year, 2026 - 39 = 1987, although 2065 is the year now
    // shown.
    calendar.pickYear(1986);
    EXPECT_EQ(calendar.year(), 1987);
}

} // namespace
} // namespace zelvane::test
