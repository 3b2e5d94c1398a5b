pragma ComponentBehavior: Bound
import QtQuick
import Zelvane

// The three digits of a result, each over its wheel under the pointer. Children lie under them.
Item {
    id: window

    anchors.horizontalCenter: parent.horizontalCenter
    y: 32
    width: 124
    height: 142

    Repeater {
        // Name, middle and type size of the hundreds, the tens and the units.
        model: [["tripleNo", 38, 44], ["doubleNo", 80, 38], ["singleNo", 118, 34]]

        FittedText {
            required property var modelData

            name: modelData[0]
            y: modelData[1] - height / 2
            z: 1
            width: window.width
            font.pixelSize: modelData[2]
        }
    }
}
