import QtQuick
import Zelvane

// Draws a placed calendar. This item is the origin from which the calendar's preset is measured.
Placed {
    id: picker

    readonly property CalendarModel calendar: model as CalendarModel

    Loader {
        active: picker.calendar?.visible ?? false

        sourceComponent: CalendarSheet {
            calendar: picker.calendar
        }
    }
}
