import QtQuick

// The small heading over a figure, a field or a group of controls.
Lettering {
    color: Theme.gold
    font.pixelSize: Theme.fontCaption
    font.bold: true
    font.letterSpacing: 1.2
    font.capitalization: Font.AllUppercase
}
