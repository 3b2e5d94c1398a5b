import QtQuick
import Zelvane

// One figure at the foot of a bet bar, under its caption.
Well {
    id: figure

    property alias caption: caption.text
    property alias name: amount.name
    property alias ink: amount.ink

    height: 54
    radius: Theme.radius - 2

    Caption {
        id: caption

        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
    }

    FittedText {
        id: amount

        name: ""
        x: 2
        y: 22
        width: figure.width - 2 * x
        height: 28
        font.pixelSize: Theme.fontLarge - 2
    }
}
