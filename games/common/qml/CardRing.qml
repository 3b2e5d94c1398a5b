// Qt 6.4 cannot make a bound component in a Loader, so `ring` is reached unbound.
// qmllint disable unqualified
import QtQuick
import Zelvane

// A wheel with a card in each sector.
WheelRing {
    id: ring

    // Gives the number in the Deck of a face's value.
    required property var cardOf
    required property int cardWidth

    band: cardWidth * 1.4 + 22

    mark: Item {
        id: mark

        PlayingCard {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: ring.cardWidth
            card: ring.cardOf((mark.parent as WheelMark)?.value ?? 0)
        }
    }
}
