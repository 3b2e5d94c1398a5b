pragma ComponentBehavior: Bound
import QtQuick
import Zelvane

// A fountain of gold coins from this point, once each time that its clip is played.
Placed {
    id: burst

    // How far the coins fly.
    readonly property real reach: 130
    property real progress

    onStarted: flight.restart()
    onPlayingChanged: if (!playing) flight.stop()

    NumberAnimation on progress {
        id: flight

        running: false
        from: 0
        to: 1
        duration: 1100
        loops: 3
    }

    Repeater {
        model: flight.running ? 9 : 0

        Art {
            required property int index
            readonly property real lift: 2.2 + index * 7 % 5 * 0.3

            x: (index - 4) / 4 * burst.reach * burst.progress * 0.7 - width / 2
            y: burst.reach * burst.progress * (2.6 * burst.progress - lift) - height / 2
            width: 20 + index % 3 * 5
            height: width
            opacity: Math.min(1, 4 * (1 - burst.progress))
            drawing: "gold_coin"
        }
    }
}
