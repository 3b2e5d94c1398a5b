import QtQuick
import Zelvane

// Rays of light that fill a hub and turn against its wheel while their clip plays.
Placed {
    id: rays

    required property real wheelAngle

    anchors.fill: parent

    Art {
        anchors.fill: parent
        visible: rays.playing
        rotation: visible ? -rays.wheelAngle / 4 : 0
        drawing: "sunburst"
    }
}
