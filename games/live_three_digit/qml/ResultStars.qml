pragma ComponentBehavior: Bound
import QtQuick
import Zelvane

// Stars that fly from the hub to the rim, once each time that their clip is played.
Placed {
    id: stars

    property real progress

    onStarted: flight.restart()

    NumberAnimation on progress {
        id: flight

        running: false
        from: 0
        to: 1
        duration: 1200
        easing.type: Easing.OutQuad
    }

    Repeater {
        model: flight.running ? 10 : 0

        Art {
            required property int index
            readonly property real angle: index * Math.PI / 5
            readonly property real reach: stars.width * (0.16 + 0.3 * stars.progress)

            x: (stars.width - width) / 2 + reach * Math.cos(angle)
            y: (stars.height - height) / 2 + reach * Math.sin(angle)
            width: 38
            height: width
            opacity: Math.min(1, 4 * (1 - stars.progress))
            drawing: "wheel_star"
        }
    }
}
