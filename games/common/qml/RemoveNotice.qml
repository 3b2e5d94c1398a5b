import QtQuick
import Zelvane

// Warns, above the bet buttons, that a tap now takes a coin off a spot.
Plate {
    x: Theme.besideInfoLine
    y: Theme.infoLineTop
    width: Theme.designWidth - Theme.margin - x
    height: Theme.touch
    color: Theme.ivory
    border.color: Theme.stop
    border.width: 3

    Lettering {
        anchors.centerIn: parent
        text: "Taps now remove coins. Choose a coin to bet again."
        color: Theme.stop
        font.pixelSize: Theme.fontLarge
        font.bold: true
    }
}
