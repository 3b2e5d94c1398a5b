import QtQuick
import Zelvane

// What this game adds to the countdown: a bar of the time left, and a warning before bets close.
Item {
    id: timer

    Placed {
        id: blink

        name: "time_blink"
        anchors.fill: parent

        Plate {
            anchors.fill: parent
            visible: blink.playing && beat.lit
            color: "transparent"
            border.color: Theme.goldLight
            border.width: 4
        }

        Timer {
            id: beat

            property bool lit: true

            interval: 250
            repeat: true
            running: blink.playing
            onTriggered: lit = !lit
        }
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: timer.height - 8
        width: 254.2
        height: 4
        color: Theme.slate

        Placed {
            name: "timerLine"
            width: (model as GaugeModel)?.value ?? 0
            height: parent.height

            Rectangle {
                anchors.fill: parent
                color: Theme.gold
            }
        }
    }
}
