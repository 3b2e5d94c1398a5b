import QtQuick
import Zelvane

// A game's button in the lobby. Its children picture the game.
Placed {
    id: tile

    required property string title
    required property string subtitle
    required property color accent
    default property alias picture: stage.data

    width: 320
    height: 312
    pressable: true

    Panel {
        y: tile.down ? 3 : 0
        width: tile.width
        height: tile.height
        tone: tile.down ? Qt.lighter(tile.accent, 1.25) : tile.accent
        border.color: tile.down ? Theme.goldLight : Theme.gold

        Item {
            id: stage

            width: tile.width
            height: plate.y
        }

        Plate {
            id: plate

            x: Theme.gap
            y: tile.height - height - Theme.gap
            width: tile.width - 2 * Theme.gap
            height: 66
            color: Theme.veil
        }

        Heading {
            anchors.horizontalCenter: plate.horizontalCenter
            y: plate.y + 6
            text: tile.title
        }

        Lettering {
            anchors.horizontalCenter: plate.horizontalCenter
            y: plate.y + 41
            text: tile.subtitle
            color: Theme.textMuted
            font.pixelSize: Theme.fontSmall
        }
    }
}
