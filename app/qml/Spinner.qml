pragma ComponentBehavior: Bound
import QtQuick
import Zelvane

// A placed ring of lights that turns while it is shown.
Placed {
    id: spinner

    property bool turning: true

    width: 36
    height: width

    Item {
        anchors.fill: parent

        Repeater {
            model: 8

            Rectangle {
                required property int index

                x: (spinner.width - width) / 2 * (1 + Math.sin(index * Math.PI / 4))
                y: (spinner.height - height) / 2 * (1 - Math.cos(index * Math.PI / 4))
                width: 8
                height: width
                radius: width / 2
                color: Theme.goldLight
                opacity: (index + 1) / 8
            }
        }

        NumberAnimation on rotation {
            running: spinner.visible && spinner.turning
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
        }
    }
}
