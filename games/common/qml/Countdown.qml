import QtQuick
import Zelvane

// The seconds to the draw, beside the lamp that tells whether bets are taken.
Well {
    id: countdown

    property alias name: seconds.name
    readonly property bool open: lamp.visual_state === 2

    width: 280
    height: 70
    border.width: 2
    border.color: open ? Theme.goldDark : Theme.stop

    Placed {
        id: lamp

        name: "betting_lamp"
        x: Theme.gap
        y: Theme.gap
        width: 104
        height: 48

        Panel {
            anchors.fill: parent
            radius: Theme.radius - 2
            tone: countdown.open ? Theme.go : Theme.stop
            border.width: 1
            border.color: countdown.open ? Theme.textGood : Theme.textAlert
        }

        Caption {
            anchors.centerIn: parent
            text: countdown.open ? "Bets\nopen" : "Bets\nclosed"
            horizontalAlignment: Text.AlignHCenter
            color: Theme.text
            font.pixelSize: Theme.fontBody
        }
    }

    FittedText {
        id: seconds

        name: ""
        x: lamp.x + lamp.width + Theme.gap
        width: countdown.width - x - Theme.gap
        height: 64
        font.pixelSize: Theme.fontHuge + 4
    }
}
