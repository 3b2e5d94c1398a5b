// Qt 6.4 cannot make a bound component in a Loader, so the ids around it are reached unbound.
// qmllint disable unqualified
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
