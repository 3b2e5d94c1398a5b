import QtQuick
import Zelvane

// One figure of the header under its caption.
Well {
    id: readout

    property alias caption: caption.text
    property alias name: figure.name
    property alias ink: figure.ink

    y: 9
    height: 60
    visible: name !== ""

    Caption {
        id: caption

        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
    }

    FittedText {
        id: figure

        name: ""
        x: Theme.gap
        y: 21
        width: readout.width - 2 * x
        height: 34
        font.pixelSize: Theme.fontTitle
    }
}
