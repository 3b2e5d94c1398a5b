import QtQuick
import Zelvane

// One of the last results: a card over the time of its draw, and its multiplier as a text.
Item {
    id: slot

    property alias name: result.name

    height: 88

    PlayingCard {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 48
        card: result.visible && !result.blank ? result.visual_state - 1 : Deck.none
    }

    Placed {
        id: result

        anchors.fill: parent

        Plate {
            anchors.fill: bonus
            visible: bonus.text !== ""
            radius: height / 2
            color: Theme.gold
            border.color: Theme.goldLight
        }

        FittedText {
            id: bonus

            name: "bonus"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 50
            width: 34
            height: 20
            ink: Theme.textOnLight
            font.pixelSize: Theme.fontSmall + 1
        }

        FittedText {
            name: "tme"
            y: slot.height - height
            width: slot.width
            height: 16
            font.pixelSize: Theme.fontCaption
        }
    }
}
