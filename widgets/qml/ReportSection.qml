import QtQuick
import Zelvane

// The info window's Report section: the agent's sales between two dates.
Placed {
    name: "info_report"

    DateField {
        caption: "From"
        dateName: "fromDate"
        buttonName: "calend1"
    }

    DateField {
        id: to

        x: 600
        caption: "To"
        dateName: "toDate"
        buttonName: "calend2"
    }

    PushButton {
        name: "view_result"
        x: to.x + to.width + Theme.gap
        text: "View"
        tone: Theme.gold
    }

    DataGrid {
        name: "report_grid"
        anchors.fill: parent
        anchors.topMargin: to.height + Theme.margin
    }

    CalendarPicker { name: "reportFromCalendar"; x: 964; y: -134 }
    CalendarPicker { name: "reportToCalendar"; x: 964; y: -134 }
}
