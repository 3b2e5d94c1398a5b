import QtQuick
import Zelvane

// The upright bar that slides a digit board in (state 2) and out, with that board's figures.
Placed {
    id: bar

    // 0 for the singles, 1 for the doubles and 2 for the triples.
    required property int kind
    // What the game shows at the bar's foot. Its parent is a BarFoot.
    required property Component figures
    // Whether this is a copy that rides on another kind's board.
    property bool carried: false
    readonly property string word: Theme.kindNames[kind]
    readonly property bool open: visual_state === 2
    readonly property color ink: open ? Theme.textOnLight : Theme.text

    name: word + "Bar"
    width: 64
    height: 564
    pressable: true

    ButtonFace {
        anchors.fill: parent
        tone: bar.open ? Theme.gold : Theme.kindColors[bar.kind]
        live: bar.armed
        down: bar.down && bar.armed
    }

    Item {
        anchors.fill: parent
        opacity: bar.armed ? 1 : 0.4

        Lettering {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.margin
            text: ["0–9", "00–99", "000–999"][bar.kind]
            color: bar.ink
            font.pixelSize: Theme.fontSmall
            font.bold: true
        }

        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            text: bar.word.toUpperCase().split("").join("\n")
            horizontalAlignment: Text.AlignHCenter
            color: bar.ink
            font.pixelSize: 38
        }

        Well {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 366
            width: 40
            height: width
            radius: width / 2
            border.color: Theme.gold

            Art {
                anchors.centerIn: parent
                width: 22
                height: width
                drawing: bar.open ? "icon_back" : "icon_forward"
            }
        }
    }

    BarFoot {
        x: 3
        y: bar.height - height - Theme.gap
        width: bar.width - 2 * x
        word: bar.word
        carried: bar.carried
        sourceComponent: bar.figures
    }
}
