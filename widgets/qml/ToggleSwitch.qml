import QtQuick
import Zelvane

// A placed two-state switch with its label.
Placed {
    id: toggle

    property alias text: label.text
    // The state in which the switch is on.
    property int stateOn: 1
    readonly property bool on: visual_state === stateOn

    width: label.x + label.width
    height: Theme.touch
    pressable: true

    Well {
        id: track

        anchors.verticalCenter: parent.verticalCenter
        width: 54
        height: 28
        radius: height / 2
        color: toggle.on ? Theme.go : Theme.well
        border.color: toggle.on ? Theme.textGood : Theme.line

        Art {
            x: toggle.on ? track.width - width - 1 : 1
            y: 1
            width: 26
            height: 26
            drawing: "stud"
        }
    }

    Lettering {
        id: label

        x: track.width + Theme.gap
        height: toggle.height
        font.pixelSize: Theme.fontSmall + 1
    }
}
