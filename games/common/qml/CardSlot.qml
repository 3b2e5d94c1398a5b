import QtQuick
import Zelvane

// One of the last results: a card over the time of its draw, and a clip with its multiplier.
Item {
    id: slot

    property alias name: result.name
    property alias timeName: time.name
    property alias bonusName: bonus.name
    readonly property alias visual_state: result.visual_state
    // The number in the Deck of the card that this state shows.
    required property int card

    height: 88

    Placed {
        id: result

        anchors.horizontalCenter: parent.horizontalCenter
        width: slot.width - 3
        height: face.height

        PlayingCard {
            id: face

            width: result.width
            card: result.blank ? Deck.none : slot.card
        }

        MultiplierBadge {
            id: bonus

            anchors.horizontalCenter: parent.horizontalCenter
            y: face.height - 16
            height: 20
        }
    }

    FittedText {
        id: time

        name: ""
        y: slot.height - height
        width: slot.width - 2
        height: 16
        minimumPixelSize: 8
        font.pixelSize: Theme.fontCaption
    }
}
