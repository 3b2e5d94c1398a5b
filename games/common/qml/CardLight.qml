import QtQuick
import Zelvane

// The light behind a drawn card. It blinks a few times when it comes on, and then stays on.
Placed {
    id: light

    name: "blink_light"
    anchors.fill: parent

    Art {
        anchors.fill: parent
        drawing: light.playing ? "sunburst" : ""

        NumberAnimation on opacity {
            running: light.playing && light.visible
            from: 0.2
            to: 1
            duration: 400
            loops: 5
        }
    }
}
