import QtQuick

// The thin line between two columns. It is smoothed, or a narrow display would drop it.
Rectangle {
    width: 1
    antialiasing: true
    color: Theme.hairline
}
