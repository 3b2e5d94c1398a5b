import QtQuick

// A recess that holds a figure, a field or a list.
Rectangle {
    radius: Theme.radius
    color: Theme.well
    border.color: Theme.line
}
