import QtQuick
import Zelvane

// A figure under its caption, in its place in the header unless it is given another.
Well {
    id: readout

    property alias caption: caption.text
    property alias name: figure.name
    property alias ink: figure.ink
    property int fontSize: Theme.fontTitle
    property int padding: Theme.gap

    y: 9
    width: 126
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
        x: readout.padding
        y: 21
        width: readout.width - 2 * x
        height: readout.height - y - 5
        font.pixelSize: readout.fontSize
    }
}
