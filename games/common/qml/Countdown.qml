import QtQuick
import Zelvane

// The seconds to the draw, beside the lamp that tells whether bets are taken.
Well {
    id: countdown

    property alias name: seconds.name
    readonly property bool open: lamp.visual_state === 2
    // A dark red is lost on the dark well, so the well lights up behind it.
    readonly property bool lit: seconds.color.hsvValue < 0.85

    width: 280
    height: 70
    color: lit ? Theme.ivory : Theme.well
    border.width: 2
    border.color: open ? Theme.goldDark : Theme.stop

    Placed {
        id: lamp

        name: "betting_lamp"
        x: y
        y: (countdown.height - height) / 2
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
        x: lamp.x + lamp.width + 5
        width: countdown.width - x - Theme.gap
        height: countdown.height
        font.pixelSize: Theme.fontHuge + 4
    }
}
