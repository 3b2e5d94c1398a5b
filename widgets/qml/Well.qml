import QtQuick

// A recess that holds a figure, a field or a list.
Plate {
    color: Theme.well
    border.color: Theme.line
}
