import QtQuick
import Zelvane

// A number to bet on, with a place for its chip. It is lit in state 5, while it holds a stake.
Item {
    id: spot

    required property int number
    readonly property color tone: Theme.parityColors[number % 2]
    readonly property bool staked: clip.visual_state === 5

    opacity: clip.armed || staked ? 1 : 0.45

    Placed {
        id: clip

        name: `fortune_bet${spot.number}`
        anchors.fill: parent
        pressable: true

        Panel {
            anchors.fill: parent
            tone: spot.staked ? Qt.lighter(spot.tone, 1.1) : spot.tone
            border.color: spot.staked ? Theme.goldLight : Theme.goldDark
            border.width: spot.staked ? 4 : 2
        }

        Lettering {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 2
            text: spot.number
            font.bold: true
            font.pixelSize: 88
        }
    }

    Plate {
        anchors.centerIn: chip
        width: chip.width - Theme.gap
        height: width
        radius: width / 2
        color: Theme.clothPrint
        border.color: Theme.hairline
        border.width: 2
    }

    Chip {
        id: chip

        anchors.horizontalCenter: parent.horizontalCenter
        y: spot.height - height - Theme.gap
        width: 94
        visible: spot.staked
        value: Number(stake.text)
        text: ""
    }

    // The game places the stake beside the spot, not in it.
    FittedText {
        id: stake

        name: `bet_txt${spot.number}`
        anchors.centerIn: chip
        width: chip.width * 0.56
        ink: Theme.textOnLight
        font.pixelSize: Theme.fontTitle
    }
}
