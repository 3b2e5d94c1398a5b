import QtQuick
import Zelvane

// The info window's Result section: the draws of one day.
Placed {
    name: "info_result"

    DateField {
        id: date

        caption: "Date"
        dateName: "select_date"
        buttonName: "clander1"
    }

    PushButton {
        name: "view_result"
        x: date.width + Theme.gap
        text: "View"
        tone: Theme.gold
    }

    DataGrid {
        name: "result_grid"
        anchors.fill: parent
        anchors.leftMargin: 440
    }

    CalendarPicker {
        name: "resultCalendar"
        x: -36
        y: -94
    }
}
